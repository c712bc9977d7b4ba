#pragma once
// engine/input — touches and the mouse as one pointer model, keys, text, the screen's size
// and safe area; gestures and the touch camera kit; scripted input for end-to-end runs.
// Needs engine/core, and engine/render for the display's platform events (SDL2 is read by
// the display; InputPlatformListener hands its events to the input system).
//
//   InputSystem        queue of raw events taken in each frame (Input phase): pointers
//                      (left mouse button = one finger; right-drag or the wheel = a pinch
//                      about the pointer), keys held / pressed / released, the back key
//                      (Escape), text, screen size, safe area (simulated cut-out), resize
//                      event; routers (the UI) take pointers and wheel steps before the
//                      world sees them
//   GestureRecognizer  tap (double, long flags), long press 0 … 1 and stop, drag with
//                      momentum, long-tap drag, pinch; thresholds in GestureSettings
//   TouchCamera        the kit's camera controller over an OrthoCameraView: pan, momentum,
//                      pinch zoom between camZoomMin and camZoomMax about the centre, clamp to
//                      CamPosMin … CamPosMax with rubber band and spring back (virtual)
//   CameraView         the render Camera as the kit's OrthoCameraView (bound by itself)
//   FocusCamera        flies the camera to a position and zoom; per-step UpdateTransform
//   InputScript        `--script FILE` commands, parsed whole, played by ScriptPlayer
//   InputPlatformListener  the display's pointer, key and text events into the queue

#include "engine/input/CameraView.h"
#include "engine/input/FocusCamera.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputPlatformListener.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/input/OrthoCameraView.h"
#include "engine/input/TouchCamera.h"
