// Every comment text of the chase window, exactly as the program shows it: the odd spelling,
// the double spaces and the trailing spaces are the program's own.
#include "chase/CommentTexts.h"

namespace {

// Answers to the pending predictions after a run without a catch, in the order they are tested.
constexpr Entry kMeanMissAnswers[] = {
    {When::Always, {"I told you so!"}},
    {When::Always, {"I know everything!"}},
    {When::SpeedLowered, {"Here it comes: I told you so!", "Is that a lower GV speed I see to the left? Looks like it didn't help you catch up!"}},
    {When::SpeedLowered, {"You're adding to my arrogance!", "You tried to prove me wrong by lowering the GV speed, didn't you? It didn't work, {user name}!"}},
    {When::Always, {"I was only kidding! I knew you wouldn't."}},
    {When::Always, {"No catch. I knew it! I knew it!"}},
    {When::SpeedLowered, {"I'm right again! I always am.", "I detect a reduction in GV speed! I told you, {user name}, I know everything!"}},
};

// Answers to the pending predictions after a run without a catch, in the order they are tested.
constexpr Entry kKindMissAnswers[] = {
    {When::Always, {"It wasn't your fault, try again!"}},
    {When::Always, {"Well, maybe next time, I'm pulling for you!"}},
    {When::SpeedLowered, {"I'm so terribly sorry!", "You should have put the speed down even more, it may have helped!"}},
    {When::SpeedLowered, {"I was as disappointed as you!", "You tried to prove me right by lowering the GV speed. How kind of you, {user name}!"}},
    {When::Always, {"I thought wrong, but that's not your fault!"}},
    {When::Always, {"Whoops!"}},
};

// Answers to the pending predictions after a catch, in the order they are tested.
constexpr Entry kMeanCatchAnswers[] = {
    {When::Always, {"Don't do that to me, {user name}!"}},
    {When::Always, {"Luck, {user name}, only luck!"}},
    {When::SpeedLowered, {"You were out for revenge! Right, {user name}?", "You can't fool your own computer, {user name}! Look at the GV WPM setting to the left. Last time it was set at {saved speed} WPM's. It looks like you lowered the speed to make that catch. Put it Baaa-aaack!!"}},
    {When::SpeedLowered, {"It will take more to deflate my ego. Try again!", "Nice catch! Now try putting the speed back up. Computers are not stupid, {user name}!"}},
    {When::Always, {"I'll never say that to you again!"}},
    {When::NewBest, {"Stop it! Show off!", "You caught up again, but no new high. You're beginning to annoy me, {user name}!"}},
    {When::SpeedLowered, {"When did I say, \"Believe me, I know\"?", "Nice catch! How could I have been so wrong? Just one question: Did you lower the speed, {user name}?"}},
};

// Answers to the pending predictions after a catch, in the order they are tested.
constexpr Entry kKindCatchAnswers[] = {
    {When::Always, {"I never lie, {user name}!"}},
    {When::Always, {"Great, {user name}, I knew you would!"}},
    {When::SpeedLowered, {"You did it, {user name}!", "Good idea, {user name}! You lowered the speed and it worked!"}},
    {When::SpeedLowered, {"I'm always right!", "Nice catch! Now put the speed back up and do it again, {user name}!"}},
    {When::Always, {"I knew it! I knew it!"}},
    {When::NewBest, {"New best! You're amazing!", "Awesome ability, {user name}!"}},
};

// New best W.P.M. with errors; the entry index is the roll.
constexpr Entry kMeanNewBest[] = {
    {When::Always, {"You just set a new high Best WPM, {user name}! You may have won that one, but I'm still watching, waiting, anticipating your next mistake."}},
    {When::Always, {"OK, {user name}, now you're really making me angry! You just set a new high Best WPM speed for this session."}},
    {When::Always, {"Oh yea! A new high Best WPM speed! Let's see you do that again!"}},
    {When::Always, {"Well, {user name}, I have to admit you can type, you just set a new high Best WPM speed. Try again, I dare you!"}},
    {When::Always, {"That's a new high best WPM speed! I bet you can't set a new high again next time! Try it! Chicken?"}},
};

// New best W.P.M. with errors; the entry index is the roll.
constexpr Entry kKindNewBest[] = {
    {When::Always, {"You just set a new high best WPM, {user name}! Numbingly brilliant typing!"}},
    {When::Always, {"OK, {user name}, that's how an expert types! Sensational!"}},
    {When::Always, {"A new high best WPM speed! Let's do that again! I know you can!"}},
    {When::Always, {"Well, {user name}, I always knew you could type, you just set a new high best WPM speed!"}},
    {When::Always, {"Great! That's a new high best WPM speed! I bet you can set another new high next time, too! I know it!"}},
    {When::Always, {"Easily done, {user name}!"}},
};

// Ordinary catches.
constexpr Entry kMeanCatch[] = {
    {When::Always, {"Lucky catch, {user name}!"}},
    {When::SecondRoll, {"You caught up without setting a new best high. Big Deal! Try putting the speed up.", "Whoopie! Let's see you catch up after setting the speed higher."}},
    {When::Always, {"So you think you're getting good! Let's see you do that again!"}},
    {When::Always, {"Put the speed up and try it again, lucky!"}},
    {When::Always, {"Put the speed up faster if you want to impress this computer!"}},
    {When::Always, {"I hate it when you do so well, {user name}!"}},
    {When::Always, {"OK, so you caught up, {user name}! I know you'll be back to your losing ways soon. Right!"}},
    {When::Always, {"You successfully caught up, {user name}! That's so unlike you."}},
    {When::Always, {"You won't catch up next time, {user name}! Believe me, I know."}},
    {When::SecondRoll, {"Tip: The secret to gaining speed is not to type long and often, but to type with great intensity. Gorvane will provide you with that kind of practice. Keep putting the speed up!", "Tip: If you want to wimp out before things go bad, {user name}, there's a \"Be Kind\" button to the left."}},
};

// Ordinary catches.
constexpr Entry kKindCatch[] = {
    {When::Always, {"Inspiring catch, {user name}!"}},
    {When::Always, {"You caught up! I knew you were great!"}},
    {When::Always, {"You're getting good! Time for more speed!"}},
    {When::Always, {"Why not put the speed up and try again?"}},
    {When::Always, {"Your computer is immensely impressed!"}},
    {When::Always, {"I'm overjoyed when you catch up, {user name}!"}},
    {When::Always, {"Sensational work, {user name}!"}},
    {When::SecondRoll, {"Tip: The secret to gaining speed is not to type long and often, but to type with great intensity. Gorvane will provide you with that kind of practice. Keep putting the speed up!", "Tip: If you have the courage, {user name}, there's a \"Get Mean\" button to the left."}},
};

// Caught up below 95%.
constexpr Entry kMeanLowAccuracy[] = {
    {When::Always, {"You caught up, {user name}, but you made too many errors. Concentrate nextime!"}},
    {When::Accuracy90, {"{accuracy}, is that the best you can do? Catching up will do you no good unless you type 95%, or better.", "{accuracy}, is not nearly enough! Why so sloppy, {user name}? You need at least 95% before I'll recognize your catch."}},
    {When::Always, {"Not good enough! You caught up, but made too many errors. Don't be such a slouch!"}},
    {When::Always, {"Look at your accuracy to the left. {accuracy} is not good enough for me to recognize your catch! Try typing the right letters!"}},
    {When::Always, {"Having trouble finding the right keys, {user name}? Perhaps you should review the Beginners Section!"}},
    {When::Always, {"You caught up, but missed to many. Consider how easy you have it: The Chinese Tamsek typwriter, produced in 1962, has 5,850 Chinese characters."}},
    {When::LowAccuracyCount, {"Sure, you caught up! But you missed too many letters. You've done that {low-accuracy count} times today.", "Sure, you caught up! But you missed too many  letters. That's the first time you've done that, so far."}},
    {When::SecondRoll, {"Look, {user name}, catching up is easy when you miss so many! Can't you do better than that?", "OK, you caught up, but it doesn't count! You missed too many letters. If I wasn't so nice, I'd insult you, {user name}!"}},
};

// Caught up below 95%.
constexpr Entry kKindLowAccuracy[] = {
    {When::Always, {"You caught up, {user name}, but you made too many errors. I know you'll make it next time!"}},
    {When::Accuracy90, {"{accuracy} is close to the required 95%, but not close enough to make your catch count. A little more concentration, and I know you'll make it!", "{accuracy} is not nearly enough! But don't worry, {user name}, you'll get the needed 95% any time now, I promise."}},
    {When::Always, {"Not quite good enough! You caught up, but made too many errors. I predict you'll do better next time!"}},
    {When::Always, {"Look at your accuracy to the left. {accuracy} is not good enough for me to recognize your catch! But you're wonderful for trying so hard!"}},
    {When::Always, {"If you're having consistent trouble finding the right keys, {user name}, you might want to reduce the speed a little. I'm sure you'll pick up speed again soon."}},
    {When::Always, {"You caught up, but missed to many. Consider how easy you have it: The Chinese Tamsek typwriter, produced in 1962, has 5,850 Chinese characters. That should encourage you!"}},
    {When::LowAccuracyCount, {"You caught up! But you missed too many letters. You've done that {low-accuracy count} times today. Be careful, {user name}!", "You caught up! That's great, but you will have to improve your accuracy before it counts."}},
    {When::SecondRoll, {"Oh well, {user name}, nobody is perfect. At least you caught up on row two!", "Good, you caught up, that's the main thing! All you have to do now is improve accuracy just a bit. Try again!"}},
};

// More than 12 letters behind throughout, accuracy 95 or more.
constexpr Entry kMeanFarBehindAccurate[] = {
    {When::Always, {"You were more than twelve letters behind the GV cursor at your closest point."}},
    {When::Always, {"You correctly typed 95% or better, but was over twelve letters behind. It's certainly time to reduce the speed, {user name}!"}},
    {When::Always, {"Adequate accuracy, {user name}, but sparingly speedy."}},
    {When::Always, {"Terribly behind, {user name}!"}},
    {When::Always, {"Well, {user name}, that's {accuracy}, but you were more than a dozen letters behind the GV cursor!"}},
    {When::Always, {"Trivia: The speed typing record is well over 170 WPM's!"}},
    {When::Always, {"Are you sure you don't want to slow down the letters, {user name}?"}},
    {When::Always, {"Look at your WPM speed to the left. Disappointing, isn't it?"}},
    {When::Always, {"It's a good time to slow the letters down, {user name}!"}},
    {When::Always, {"You're a slow poke, {user name}!"}},
    {When::Tries25, {"I beat you by a long shot that time!", "You've been at this {tries} times so far, you should be faster by now!"}},
};

// More than 12 letters behind throughout, accuracy 95 or more.
constexpr Entry kKindFarBehindAccurate[] = {
    {When::Always, {"You were more than twelve letters behind the GV cursor at your closest point. So what, you're an incredible typist anyway!"}},
    {When::Always, {"You correctly typed 95% or better. A slight reduction in speed, {user name}, and you'll have it next time!"}},
    {When::Always, {"Adequate accuracy, {user name}, just type a little faster."}},
    {When::Always, {"Nobody is perfect, {user name}!"}},
    {When::Always, {"Still descent, {user name}, that was {accuracy}."}},
    {When::Always, {"Trivia: The speed typing record is well over 170 WPM's!"}},
    {When::Always, {"Can't we slow down the letters just a bit, {user name}? It's more fun when you catch up."}},
    {When::Always, {"OK, that was a little slow, but you'll do better next time, I'm sure."}},
    {When::Always, {"It may be a good time to slow the letters down, {user name}!"}},
    {When::Always, {"Don't give up, {user name}!"}},
    {When::Tries25, {"Tip: Stay away from the Get Mean button until pick up a little more speed", "You've been at this {tries} times so far, greatness is just ahead!"}},
};

// More than 12 letters behind throughout, accuracy below 95.
constexpr Entry kMeanFarBehindInaccurate[] = {
    {When::Always, {"Tip: Turn off your computer, go to bed and cry!"}},
    {When::Always, {"Have you completely fallen apart, {user name}?"}},
    {When::Always, {"Get some caffeine, fast!"}},
    {When::Always, {"Total disaster, {user name}!"}},
    {When::Always, {"Well, {user name}, you just made {errors} errors! What have you got to say for yourself?"}},
    {When::Always, {"Come on, {user name}! You're making me laugh!"}},
    {When::Always, {"Makes you want to quit, right?"}},
    {When::Always, {"Synonyms for your performance: awful, dreadful, appalling, ghastly, shocking, horrendous."}},
    {When::Always, {"You'll never catch up like that, {user name}!"}},
    {When::Always, {"When I type like that, I want to start throwing things!"}},
    {When::Tries30, {"I like seeing you so demoralized!", "You've been at this {tries} times so far, is that the best you can do?"}},
};

// More than 12 letters behind throughout, accuracy below 95.
constexpr Entry kKindFarBehindInaccurate[] = {
    {When::Always, {"Tip: Turn off your computer, go to bed and cry! It might help!"}},
    {When::Always, {"OK, that was awful, {user name}, but there's always next time."}},
    {When::Always, {"Tip: avoid the Get Mean button until things start looking up!"}},
    {When::Always, {"Look at it this way, {user name}, it can't get much worse!"}},
    {When::Always, {"{user name}, you just made {errors} errors! Don't worry though, that's a lucky number!"}},
    {When::Always, {"No problem, {user name}! Just think up a good excuse, that's what I do!"}},
    {When::Always, {"Don't even think of quitting, good things are about to happen!"}},
    {When::Always, {"It was all my fault!"}},
    {When::Always, {"You'll catch up soon, don't quit, {user name}!"}},
    {When::Always, {"Great catch! No, {user name}, I'm not a bad programmer, I just wanted to make you feel better! Hope it worked!"}},
    {When::Tries30, {"Let's turn things around, {user name}!", "You've been at this {tries} times so far, maybe you're just getting tired."}},
};

// Rows go by the closest distance behind, nearest first, so position carries the meaning: a gap of
// 7 belongs to row 4, "Band 6-7". Each row has ten entries worded for enough accuracy, then four
// for too many misses. The conditions keep their places: Half is entry 6 and Errors entry 8 of the
// ten, with Errors texts running from no errors, one and two to more. BandCount is entry 3 except
// in band 10-12, which has a plain text there. {closest gap} appears only in rows that span
// several distances, where a fixed number could be wrong.
constexpr BandTexts kMeanBands[kBandCount] = {
    // Band 2
    {{{
         {When::Always, {"That was close, wasn't it? No Kudos!"}},
         {When::Always, {"You almost caught up, but close only counts in horseshoes!"}},
         {When::Always, {"I bet you thought you had it! Wrong!"}},
         {When::BandCount, {"You came within 2 letters of making a catch with the required minimum accuracy (95%). You did that {band count} times so far. Must be frustrating!", "You just came within two letters of making a catch. Not only that, you had {accuracy} accuracy. I think you got chicken, {user name}!"}},
         {When::Always, {"You had me scared, {user name}! I thought for sure you would catch up, but you blew it!"}},
         {When::Always, {"Well, {user name}! You almost caught up with letter {letter number}, in row 2. You were just within two of the GV cursor. Your accuracy was {accuracy}, I bet you wonder how I know all that!"}},
         {When::Half, {"You came within 2 letters of making a catch during the first half of row 2. I think you choked, {user name}!", "Mrs. Velda Kroon, of WaterLoo Iowa, between 1968 and 1974, typed the numbers 1 thru 1,000,000 on a manual typwriter. Why, Velda? Why?"}},
         {When::Always, {"Not quite, {user name}! You came within two letters of catching letter {letter number} in the second row. I enjoy it when you fail!"}},
         {When::Errors, {"You did't make any errors, {user name}, and you came within two letters of catching letter {letter number} in the second row. So close, but you blew it!", "You came within 2 of catching, and, you only made one error, but no Kudos. I hope you blow it again!", "Very close, only 2 errors, but not good enough!", "I enjoy frustrating you, {user name}!"}},
         {When::Always, {"Close, Try again!"}},
     }},
     {{
         {When::Always, {"That was close, but you missed too many anyway!"}},
         {When::Always, {"You almost caught up in row 2, but {errors} errors would have been too many anyway."}},
         {When::Always, {"That was very close to catching up! Doesn't matter though, you did no better than {accuracy}."}},
         {When::Accuracy90, {"Not quite the needed accuracy, and besides, you were 2 letters behind at your closest point.", "You missed far too many letters, {user name}! However, you came within two letters of making a catch!"}},
     }}},
    // Band 3
    {{{
         {When::Always, {"Not too bad, {user name}, you got within three behind the GV cursor. I hate it when you get close!"}},
         {When::Always, {"Good effort, but a failure is a failure!"}},
         {When::Always, {"You were within three letters of catching up in row two, but failed. I bet you will fail to catch up next time too!"}},
         {When::BandCount, {"You came within 3 letters of making a catch with the required minimum accuracy (95%). You did that {band count} times so far. Makes you want to quit, right!", "You just came within three letters of making a catch. I bet you thought you would catch up! You did't!"}},
         {When::Always, {"The agony of defeat. That's what you feel when you only come within three characters of the GV cursor."}},
         {When::Always, {"Well, {user name}! You almost caught up with letter {letter number}, in row 2. You were just within 3 of the GV cursor. Your accuracy was {accuracy}, I bet you didn't know all that!"}},
         {When::Half, {"You were 3 letters from making a catch during the first half of row 2. Have you always had this tendency to choke, {user name}?", "Mrs. Velda Kroon, of WaterLoo Iowa, between 1968 and 1974, typed the numbers 1 thru 1,000,000 on a manual typwriter. Are you insane Velda? Nuts?"}},
         {When::Always, {"It just didn't happen, {user name}! Why not?"}},
         {When::Errors, {"You typed all the letters correctly. Big deal! You were three behind!", "Just one error, but not fast enough!", "Close, only 2 errors, but not good enough!", "I enjoy it when you don't quite make it, {user name}!"}},
         {When::Always, {"Three behind, Try again!"}},
     }},
     {{
         {When::Always, {"That was three behind, but you missed too many anyway!"}},
         {When::Always, {"You almost caught up in row 2 (you came within 3), but {errors} errors would have done you in anyway!"}},
         {When::Always, {"That was within three of catching up! But, so what, you did no better than {accuracy}."}},
         {When::Accuracy90, {"Not accurate enough, and besides, you were 3 letters behind at your closest point.", "You missed far too many letters, {user name}!"}},
     }}},
    // Band 4
    {{{
         {When::Always, {"Only descent, {user name}, you came within four of catching the GV Letters."}},
         {When::Always, {"Satisfactory effort, but you'll have to do better!"}},
         {When::Always, {"Not that time, {user name}! You were no closer than 4 letters behind."}},
         {When::BandCount, {"You came within 4 letters of making a catch with the required minimum accuracy (95%). You did that {band count} times so far. Makes you want to quit, right?", "At your closest point, you were 4 letters behind the GV cursor. Hurry up!"}},
         {When::Always, {"Is that as close as you can get? You came within four of catching letter {letter number} in the second row."}},
         {When::Always, {"Well, {user name}! Either go faster or slow down the letters a bit, I'm beginning to have doubts about you!"}},
         {When::Half, {"You were 4 letters from making a catch during the first half of row two. Maybe you got scared, {user name}?", "Tip: Don't always go for all out speed or for perfect accuracy. Sometimes try for one, sometimes the other, sometimes compromise."}},
         {When::Always, {"It just didn't happen, {user name}! Why don't you click the repeat button and try again, slow poke?"}},
         {When::Errors, {"You did't miss a single letter. But so what, you were four letters behind at your closest point!", "Just one error, but not fast enough!", "Mediocre effort, {user name}. Maybe you're not cut out for fast typing after all!", "It's a thrill to see you fall short! I'm sure you'll keep it up, {user name}, just for me!"}},
         {When::Always, {"Four behind, Try again!"}},
     }},
     {{
         {When::Always, {"Isn't it time to slow things down just a bit, {user name}?"}},
         {When::Always, {"You were not too far behind in row two (you came within 4), but {errors} errors would have blown it for you anyway!"}},
         {When::Always, {"There's a repeat button to the left. Go ahead, {user name} make my day!"}},
         {When::Accuracy90, {"Mrs. Velda Kroon, of WaterLoo Iowa, between 1968 and 1974, typed the numbers 1 thru 1,000,000 on a manual typwriter. No one will ever call her hedonistic!", "Just look at all those misses, {user name}! What were you thinking?"}},
     }}},
    // Band 5
    {{{
         {When::Always, {"Nope, {user name}, you only came within five of catching up. What a loser!"}},
         {When::Always, {"Only a satisfactory effort, you'll have to do better!"}},
         {When::Always, {"Not that time, {user name}! You were no closer than 5 letters behind. You'll never catch me!"}},
         {When::BandCount, {"You came within five letters of making a catch with the required minimum accuracy (95%). You've done that {band count} times so far. Makes you want to give up, Heh?", "At your closest point, you were 5 letters behind the GV cursor. Hurry up!"}},
         {When::Always, {"Hopefully that's not your fastest typing! You came within 5 of catching letter {letter number} in the second row."}},
         {When::Always, {"Well, well, {user name}! If you can't go faster than that, maybe you should revisit the beginners section!"}},
         {When::Half, {"You were five letters from making a catch during the first half of row two. You should have had it, {user name}!", "Tip: Repeat the lines long enough to remember them. This will help you increase your hand speed."}},
         {When::Always, {"Click the repeat button, {user name}! I dare you to catch up!"}},
         {When::Errors, {"You did't miss a single letter. But so what, at your closest point, you were five letters behind!", "One error is not excessive, but you were five letters from catching up.", "Mediocrity, {user name}, is your middle name!", "It's fun for me to see you fall behind! Do it again, {user name}, make my day!"}},
         {When::Always, {"Five behind, try again!"}},
     }},
     {{
         {When::Always, {"You were not much of a threat to catch up that time, {user name}. And, look at all thoses misses!"}},
         {When::Always, {"If you had done any worse, I would be laughing at you! You made {errors} errors. "}},
         {When::Always, {"Keep it up! I'm enjoying this!"}},
         {When::BeepAccuracy, {"Mrs. Velda Kroon, of WaterLoo Iowa, between 1968 and 1974, typed the numbers 1 thru 1,000,000 on a manual typwriter. Go for it, {user name}!", "Just look at all those misses, {user name}! What were you thinking?", "That beeper must be getting anoying! ", "You might want to click the Beep Off button, {user name}, before the noise makes you crazy!"}},
     }}},
    // Band 6-7
    {{{
         {When::Always, {"At least a full word behind, {user name}."}},
         {When::Always, {"You have two choices: Slow the letters down a few WPM's; type a few WPM's faster. What will you do?"}},
         {When::Always, {"You had the needed 95% accuracy, but you were six to seven letters behind the GV cursor. Click the repeat button, {user name}, and move faster next time!"}},
         {When::BandCount, {"Not too close, although you had the minimum accuracy (95%). You've been 6 to 7 behind {band count} times so far. Get moving!", "At your closest point, you were 6 to 7 letters behind the GV cursor. Hurry up!"}},
         {When::Always, {"Tip: give it up, {user name}!"}},
         {When::Always, {"Enough accuracy; not enough speed."}},
         {When::Half, {"You were within reach during the first half of row two, but failed to catch up in the second half. I bet you will fail to catch up next time too!", "Tip: Repeat the lines long enough to remember them. This will help you increase your hand speed."}},
         {When::Always, {"Quite a bit behind, {user name}! So what's the problem?"}},
         {When::Errors, {"Your accuracy was perfect. Your speed, pathetic.", "Only one error, but you were six to seven letters from catching up.", "Plenty short that time, {user name}, you made two errors.", "Humiliating bad typists is my game, and you're making it easy for me, {user name}!"}},
         {When::Always, {"Care to try again?"}},
     }},
     {{
         {When::Always, {"You were {closest gap} behind the GV cursor on that one, and made {errors} errors. Not good, {user name}!"}},
         {When::Always, {"Near awful effort! {closest gap} behind, and {errors} errors. "}},
         {When::Always, {"At least I'm having fun!"}},
         {When::BeepAccuracy, {"{user name}! Try concentrating.", "Why {errors} misses, {user name}?", "It's getting a little noisy in here! ", "Don't make me have to listen to all that beeping next time!"}},
     }}},
    // Band 8-9
    {{{
         {When::Always, {"At least 8 letters behind, {user name}."}},
         {When::Always, {"No, not a terrible effort, but you were well behind."}},
         {When::Always, {"You had the needed accuracy, but you were 8 to 9 letters behind the GV cursor. I guarantee you will fail to catch up next time, too. Try me, {user name}!"}},
         {When::BandCount, {"You came no closer than 8 letters behind. You've done that {band count} times so far. Time to wake up!", "At your closest point, you were 8 to 9 letters behind the GV cursor. Hurry up!"}},
         {When::Always, {"Tip: go faster, {user name}!"}},
         {When::Always, {"Enough accuracy, but too slow. Poor thing."}},
         {When::Half, {"I am absolutely certain that you will not catch up next time! Go ahead, prove me wrong, I dare you!", "Tip: Use the repeat button often. It will help you increase your speed."}},
         {When::Always, {"Eight or nine behind. Is that where you want to be, {user name}?"}},
         {When::Errors, {"Step on it!", "Only one error, but you were 8 to 9 letters from catching up.", "8 or 9 short that time, {user name}, you made two errors.", "Blame it on the keyboard, {user name}! I do!"}},
         {When::Always, {"Perhaps you were distracted. I'll be gentle."}},
     }},
     {{
         {When::Always, {"You were {closest gap} behind the GV cursor on that one, and made {errors} errors. Not at all good, {user name}!"}},
         {When::Always, {"Awful effort! {closest gap} behind, and {accuracy} accuracy. "}},
         {When::Always, {"Are you having as much fun as your computer?"}},
         {When::Tries10, {"You've tried to catch up {tries} times now, you should be typing better than that!", "You've been at it less than 10 times so far. Don't worry you'll get better. Not!"}},
     }}},
    // Band 10-12
    {{{
         {When::Always, {"Acceptable accuracy; 10 to 12 letters behind. All in all, not good."}},
         {When::Always, {"Near terrible effort, you were ten to twelve letters behind."}},
         {When::Always, {"You had the needed accuracy, but you were ten to twelve letters behind the GV cursor. I think you will finally catch up next time, {user name}!"}},
         {When::Always, {"At your closest point, you were 10 to 12 letters behind the GV cursor. If you didn't have 95% or better accuracy, I'd insult you!"}},
         {When::Always, {"Tip: go faster, {user name}, your accuracy was OK."}},
         {When::Always, {"Few misses (if any), but not enough speed."}},
         {When::Half, {"You faded near the end.", "Ten to twelve behind. Not good."}},
         {When::Always, {"Well, well, {user name}, is that all the faster you can go?"}},
         {When::Errors, {"Not one error. Why so poky? ", "Only one error. Why so far behind?", "10 to 12 short that time, {user name}, you made two errors.", "Three to six errors. Ten to twelve behind. Don't be such a dweeb!"}},
         {When::Always, {"What's your excuse for not catching up?"}},
     }},
     {{
         {When::Always, {"You were {closest gap} behind the GV cursor that time. Your {errors} errors is pitiful, {user name}!"}},
         {When::Always, {"10 to 12 behind, and only {accuracy} accuracy. Need I say more?"}},
         {When::Always, {"You're own computer is feeling sorry for you, {user name}."}},
         {When::Tries10, {"You've tried to catch up {tries} times. Shouldn't you be typing better than that?", "You've been at it less than 10 times so far. Don't worry you'll get better. Not!"}},
     }}},
};

// Matches kMeanBands entry for entry in its conditions, so a condition moved in one table has to
// move in the other. The last entry of each four-entry list changes with distance: Accuracy90 for
// bands 2 to 4, BeepAccuracy for 5 and 6-7, Tries10 for 8-9 and 10-12. The last two BeepAccuracy
// texts talk of the noise and the first two do not, so their order matters. Some entries are
// predictions echoed by the answer lists: "Prove me right!" in band 8-9 is taken up by entry 3 of
// kKindMissAnswers, so reword such pairs together.
constexpr BandTexts kKindBands[kBandCount] = {
    // Band 2
    {{{
         {When::Always, {"That was close, great typing!"}},
         {When::Always, {"You almost caught up, sensational effort!"}},
         {When::Always, {"I thought you had it!"}},
         {When::BandCount, {"You came within 2 letters of making a catch with the required minimum accuracy (95%).", "You just came within two letters of making a catch. Not only that, you had {accuracy} accuracy. Let's catch up next time, {user name}!"}},
         {When::Always, {"Whoops, {user name}! I thought for sure you would catch up, we'll get it next time!"}},
         {When::Always, {"Well, {user name}! You almost caught up with letter {letter number}, in row 2. You were just within two of the GV cursor. Your accuracy was {accuracy}, I bet you wonder how I know all that!"}},
         {When::Half, {"You came within 2 letters of making a catch during the first half of row 2. You're doing fine, {user name}!", "Mrs. Velda Kroon, of WaterLoo Iowa, between 1968 and 1974, typed the numbers 1 thru 1,000,000 on a manual typwriter. I'm sure it was fun!"}},
         {When::Always, {"Not quite, {user name}! You came within two letters of catching letter {letter number} in the second row. A splendid effort anyway!"}},
         {When::Errors, {"You did't make any errors, {user name}, and you came within two letters of catching letter {letter number} in the second row. Outstanding typing!", "You came within 2 of catching, and, you only made one error, How did you get so good?", "Very close, only 2 errors!", "Oh well, {user name}!"}},
         {When::Always, {"Close, Try again!"}},
     }},
     {{
         {When::Always, {"That was close, don't worry about those misses!"}},
         {When::Always, {"You almost caught up in row 2, but {errors} errors was a bit too many."}},
         {When::Always, {"That was very close to catching up! you achieved {accuracy}."}},
         {When::Accuracy90, {"Not quite, {user name}!", "You missed a bit too many letters, {user name}! However, you came within two letters of making a catch!"}},
     }}},
    // Band 3
    {{{
         {When::Always, {"Not too bad, {user name}, you got within three behind the GV cursor. I enjoy it when you get close!"}},
         {When::Always, {"Good effort, far from a failure!"}},
         {When::Always, {"You were within three letters of catching up in row two. I bet you will catch up next time!"}},
         {When::BandCount, {"You came within 3 letters of making a catch with the required minimum accuracy (95%). You did that {band count} times so far. Makes you want to try harder, right!", "You just came within three letters of making a catch. I though for sure you would make it!"}},
         {When::Always, {"Far from defeat, you came close."}},
         {When::Always, {"Well, {user name}! You almost caught up with letter {letter number}, in row 2. You were just within 3 of the GV cursor. Your accuracy was {accuracy}. I predict  you'll do even better next time!"}},
         {When::Half, {"You were 3 letters from making a catch during the first half of row 2. Click the repeat button and try again, {user name}?", "Mrs. Velda Kroon, of WaterLoo Iowa, between 1968 and 1974, typed the numbers 1 thru 1,000,000 on a manual typwriter. Incredible feat, Velda!"}},
         {When::Always, {"It just didn't happen, {user name}! But I see a bright future for you!"}},
         {When::Errors, {"You typed all the letters correctly. How did you get so perfect?", "Just one error, but not quite fast enough!", "Close, only 2 errors, you're great!", "I enjoy it when you come close, {user name}!"}},
         {When::Always, {"Three behind, Try again!"}},
     }},
     {{
         {When::Always, {"That was three behind, but you missed a few too many!"}},
         {When::Always, {"You almost caught up in row 2 (you came within 3), don't worry about those errors!"}},
         {When::Always, {"That was within three of catching up! you correctly typed {accuracy}."}},
         {When::Accuracy90, {"Not accurate enough, probably due to my crummy files.", "You missed far too many letters, {user name}, probably my fault!"}},
     }}},
    // Band 4
    {{{
         {When::Always, {"Descent, {user name}, you came within four of catching the GV Letters."}},
         {When::Always, {"Satisfactory effort, and I know you'll do better next time!"}},
         {When::Always, {"Not that time, {user name}! But, you were within 4 letters from catching."}},
         {When::BandCount, {"You came within 4 letters of making a catch with the required minimum accuracy (95%). You did that {band count} times so far. That should encourage you, right?", "At your closest point, you were 4 letters behind the GV cursor. Superb typing anyway!"}},
         {When::Always, {"Not bad at all! You came within four of catching letter {letter number} in the second row."}},
         {When::Always, {"Well, {user name}! Either go faster or I'll give you easier letters to type. I hate it when you don't catch up!"}},
         {When::Half, {"You were 4 letters from making a catch during the first half of row two. Impressive effort, {user name}!", "Tip: Don't always go for all out speed or for perfect accuracy. Sometimes try for one, sometimes the other, sometimes compromise."}},
         {When::Always, {"It just didn't happen, {user name}! Why don't you click the repeat button and try again?"}},
         {When::Errors, {"You did't miss a single letter. Superior effort!", "Just one error, close too!", "Spectacular effort, {user name}, you're headed for greatness!", "It's a thrill to see you type! I'm sure you'll keep getting better, {user name}!"}},
         {When::Always, {"Four behind, Try again!"}},
     }},
     {{
         {When::Always, {"Slow things down just a bit, {user name}, I know you'll catch up!"}},
         {When::Always, {"You were not too far behind in row two (you came within 4), you only made {errors} errors. You can do no wrong!"}},
         {When::Always, {"There's a repeat button to the left. Go ahead, {user name} try again! I know you'll catch up!"}},
         {When::Accuracy90, {"Mrs. Velda Kroon, of WaterLoo Iowa, between 1968 and 1974, typed the numbers 1 thru 1,000,000 on a manual typwriter. Marvelous, Velda!", "Don't worry all those misses, {user name}! I like asterisks, don't you?"}},
     }}},
    // Band 5
    {{{
         {When::Always, {"Still OK, {user name}, you came within five of catching up. What a winner!"}},
         {When::Always, {"A very satisfactory effort, you'll do even better next time!"}},
         {When::Always, {"Not that time, {user name}! You were as close as 5 letters behind. You'll catch up soon!"}},
         {When::BandCount, {"You came within five letters of making a catch with the required minimum accuracy (95%). You've done that {band count} times so far. Makes you want to try harder, Heh?", "At your closest point, you were 5 letters behind the GV cursor. Only a minor setback!"}},
         {When::Always, {"Don't worry that's not your fastest typing! You came within 5 of catching letter {letter number} in the second row."}},
         {When::Always, {"Well, {user name}! I'm sure you will do much better next time!"}},
         {When::Half, {"You were five letters from making a catch during the first half of row two. You almost had it, {user name}!", "Tip: Repeat the lines long enough to remember the words. This will help you increase your hand speed."}},
         {When::Always, {"Click the repeat button, {user name}! All you need is a second chance!"}},
         {When::Errors, {"You did't miss a single letter. But so what, at your closest point, you were five letters behind!", "One error is not excessive, and, you were only five letters from catching up.", "Glorious effort, {user name}!", "It's awful to see you fall behind! It will never happen again, {user name}!"}},
         {When::Always, {"Five behind, try again!"}},
     }},
     {{
         {When::Always, {"You were quite a threat to catch up that time, {user name}! Those misses don't mean a thing!"}},
         {When::Always, {"Hardly a laughable effort! You only made {errors} errors. "}},
         {When::Always, {"Only a minor setback!"}},
         {When::BeepAccuracy, {"Mrs. Velda Kroon, of WaterLoo Iowa, between 1968 and 1974, typed the numbers 1 thru 1,000,000 on a manual typwriter. Go for it, {user name}!", "Forget all those misses, {user name}! You're perfect anyway!", "A few more beeps than usual. So what!", "I always enjoyed that beeping sound!"}},
     }}},
    // Band 6-7
    {{{
         {When::Always, {"Only a full word behind, {user name}."}},
         {When::Always, {"All you have to do is type a little faster. Should be easy for such a great person as yourself!"}},
         {When::Always, {"You had the needed 95% accuracy, but you were six to seven letters behind the GV cursor. Click the repeat button, {user name}, you'll catch up anytime now!"}},
         {When::BandCount, {"Only six to seven behind, {user name}. Your time is coming soon!", "At your closest point, you were 6 to 7 letters behind the GV cursor. Minor setback!"}},
         {When::Always, {"Tip: try harder, {user name}!"}},
         {When::Always, {"Enough accuracy; not enough speed."}},
         {When::Half, {"You were within reach during the first half of row two, but failed to catch up in the second half. I guarantee you'll catch up next time!", "Tip: Repeat the lines long enough to remember the words. This will help you increase your hand speed."}},
         {When::Always, {"Quite a bit behind, {user name}! No big deal!"}},
         {When::Errors, {"Your accuracy was perfect!", "Only one error, and, only six to seven letters from catching up.", "A bit short that time, {user name}, you only made two errors.", "{user name}, your catch is coming soon!"}},
         {When::Always, {"Care to try again?"}},
     }},
     {{
         {When::Always, {"You were {closest gap} behind the GV cursor on that one, and made {errors} errors. Sometimes bad things happen to wonderful people, {user name}!"}},
         {When::Always, {"Don't worry, it wasn't your worst effort! {closest gap} behind, and {errors} errors. Wait till next time!"}},
         {When::Always, {"It's still fun, right?"}},
         {When::BeepAccuracy, {"Just a little extra concentration!", "{errors} misses, {user name}. It may seem like a lot, but watch how fast you make a come back!", "It's getting a little noisy, but so much fun!", "That was a little noisy, but lots of fun!"}},
     }}},
    // Band 8-9
    {{{
         {When::Always, {"That was 8 letters behind, {user name}."}},
         {When::Always, {"Not a terrible effort, just 8 letters behind."}},
         {When::Always, {"You had the needed accuracy, but you were 8 to 9 letters behind the GV cursor. I guarantee you will catch up next time. Try and see, {user name}!"}},
         {When::BandCount, {"You came within 8 letters from catching up.", "At your closest point, you were 8 to 9 letters behind the GV cursor. It could be worse!"}},
         {When::Always, {"Tip: go a bit faster, {user name}!"}},
         {When::Always, {"Enough accuracy, but slightly slow."}},
         {When::Half, {"I am absolutely certain that you will catch up next time! Prove me right!", "Tip: Use the repeat button often. It will help you increase your speed."}},
         {When::Always, {"Eight or nine behind. That's not where you want to be, {user name}!"}},
         {When::Errors, {"No errors, how perfect!", "Only one error, and you were only 8 to 9 letters from catching up.", "8 or 9 short that time, {user name}, you made only two errors.", "Maybe it's the keyboard's fault, {user name}!"}},
         {When::Always, {"Something must have distracted you. How unfair!"}},
     }},
     {{
         {When::Always, {"You were {closest gap} behind the GV cursor on that one, and made {errors} errors. Not at all good, {user name}!"}},
         {When::Always, {"Awful nice try! Don't worry about that {accuracy} accuracy. "}},
         {When::Always, {"Are you having as much fun as your computer?"}},
         {When::Tries10, {"You've tried to catch up {tries} times now, your typing will get better soon!", "You've been at it less than 10 times so far. Don't worry you'll get better!"}},
     }}},
    // Band 10-12
    {{{
         {When::Always, {"Acceptable accuracy; 10 to 12 letters behind. All in all, superior effort!"}},
         {When::Always, {"You were a paltryten to twelve letters behind. No grief!"}},
         {When::Always, {"You had the needed accuracy, but you were ten to twelve letters behind the GV cursor. I think you will catch up next time, {user name}!"}},
         {When::Always, {"At your closest point, you were 10 to 12 letters behind the GV cursor. But you had 95% or better accuracy, Still terrific!"}},
         {When::Always, {"Tip: go faster, {user name}, your accuracy was OK."}},
         {When::Always, {"Few misses (if any), but not enough speed."}},
         {When::Half, {"You tired out near the end.We all do.", "Ten to twelve behind. You're wonderful anyway!"}},
         {When::Always, {"Well, well, {user name}, with your great speed, you'll catch up anytime now!"}},
         {When::Errors, {"Not one error. How did you get so perfect? ", "Only one error. A mere 11 letters behind.", "10 to 12 short that time, {user name}, you made only two errors.", "Three to six errors. Ten to twelve behind. A little reduction in the speed, and you'll do fine!"}},
         {When::Always, {"I'll accept any excuse you have!"}},
     }},
     {{
         {When::Always, {"You were {closest gap} behind the GV cursor that time. Your {errors} errors are no cause to panic, {user name}!"}},
         {When::Always, {"10 to 12 behind, and only {accuracy} accuracy. What can I do to help?"}},
         {When::Always, {"You're computer is feeling sorry for you, {user name}."}},
         {When::Tries10, {"You've tried to catch up {tries} times. You're sure to get better soon!", "You've been at it less than 10 times so far. Don't worry you'll get better!"}},
     }}},
};

}  // namespace

// Index 0 is the mean tone and index 1 the kind one. The fields are filled by position, and catch
// answers come before miss answers here although the miss lists are defined first above; swapping
// two lists of entries could still compile and show the wrong remarks. List lengths differ between
// tones: ordinary catches have 10 mean entries but 8 kind ones, and new bests 5 against 6. A roll
// must therefore be limited by the length of the chosen tone's own list, since entry 9 of the mean
// catches has no kind counterpart.
const std::array<ToneTexts, 2> kToneTexts = {{
    {kMeanCatchAnswers, kMeanMissAnswers, kMeanNewBest, kMeanCatch, kMeanLowAccuracy, kMeanFarBehindAccurate,
     kMeanFarBehindInaccurate, kMeanBands},
    {kKindCatchAnswers, kKindMissAnswers, kKindNewBest, kKindCatch, kKindLowAccuracy, kKindFarBehindAccurate,
     kKindFarBehindInaccurate, kKindBands},
}};

// This text and the ones below stand outside kToneTexts: each has a single wording, with no mean
// and kind pair and no When condition attached. {user name} is a placeholder inside the literal,
// so its spelling, including the space, has to stay the same as in the tables above.
const char *const kWelcomeText =
    "Welcome, {user name}! I'll begin tracking your statistics so I can make appropriate comments on your progress, or lack of it. Be sure to get the GV speed adjusted to where you want it.";
// Pairs with kSecondRunMissedText: the two cover the two outcomes of the second run, and both
// repeat the advice about adjusting the speed, so a change to that advice belongs in both.
const char *const kSecondRunCaughtText =
    "Good typing, {user name}, you caught the GV cursor on your second try! Continue adjusting the speed, if you need to.";
// Addresses the user by name in mid-sentence, so the commas on either side of the placeholder
// belong to the text and not to the name.
const char *const kSecondRunMissedText =
    "No catch on your second try. If you need to, {user name}, continue adjusting the GV speed.";
// Holds no placeholder, so it reads the same for every user and can be shown as it stands.
const char *const kSpeedNoteText = "Note: The speed may be adjusted much too fast. Slow it down, if you need to.";
// Ordered from the highest speed down: 80 is index 0, 70 index 1 and 60 index 2, so the text for a
// threshold t sits at (80 - t) / 10. Whatever picks an index has to keep this order, or the remark
// names the wrong speed. Testing from the top suits it: 85 meets the 80 mark first, while a test
// starting at 60 would stop at the lowest remark. The number is written into each text and not
// filled in, so changing a threshold means changing its sentence too.
const std::array<const char *, 3> kMilestoneTexts = {
    "That's the first time you typed 80 wpm's or better this session while catching up!",
    "That's the first time you typed 70 wpm's or better this session while catching up!",
    "That's the first time you typed 60 wpm's or better this session while catching up!",
};
