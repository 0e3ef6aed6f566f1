#include "chase/Comments.h"

#include "chase/Gvnext.h"

void RunCommentStep() {}
void ResetCommentsForOpening() {}

void TGVform::Button10Click() {}
void TGVform::Button11Click() {}
