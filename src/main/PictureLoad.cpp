/*
 * Turns a load exception into a false result; the handler empties the image before the message
 * opens, so no earlier picture stays behind it.
 */
#include "main/PictureLoad.h"

#include "platform/Forms.h"

bool LoadPictureOrSay(TImage *image, const std::string &fileName, const std::string &what, const std::string &goesOn) {
  try {
    image->LoadPicture(fileName);
    return true;
  } catch (const Exception &) {
    image->AssignPicture(TPicture());
    Application.MessageDlg("The " + what + " \"" + fileName + "\" could not be loaded: the file is missing or is not a picture. " +
                               goesOn,
                           mtError, mbOK);
    return false;
  }
}
