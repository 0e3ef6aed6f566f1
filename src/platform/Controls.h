#pragma once
// Every control family of the class library.
#include "platform/Buttons.h"
#include "platform/Containers.h"
#include "platform/Control.h"
#include "platform/EditControls.h"
#include "platform/GraphicControls.h"
