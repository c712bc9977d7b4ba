#pragma once
// engine/core — objects, components, scenes, time, sequences, events and the main loop.
// Needs only the standard library, glm and fmt.
//
//   SceneObject, Transform    named nodes with position, scale, rotation about z; hierarchy
//   Component                 behaviour with the lifecycle written in Component.h
//   Ref<T>                    reads empty once its target is destroyed
//   World                     scenes (register, load single or additive), objects, destroy
//                             at the end of the frame, FindObjectsOfType, Instantiate(prefab)
//   Singleton<T>              one instance that survives scene loads
//   Task<>, WaitForSeconds…   sequences as coroutines (Coroutine.h)
//   AsyncOperation<T>         work that completes later, awaitable
//   Event<Args...>            multicast event
//   Time                      delta time, time since start, frame count
//   Log, LogCapture           information, warning, error; capturable in tests
//   Strings                   the shared string helpers (Trim, HexDigit)
//   Application               the frame, in the order written in Application.h

#include "engine/core/Application.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Paths.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
