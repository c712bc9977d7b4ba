#pragma once
// engine/services — the device's services, each a small class with a desktop implementation
// that does the real thing where a desktop has it and otherwise records what was asked in
// the data folder, so tests and users can read it. Needs engine/core, nlohmann-json.
//
//   Localization   language code (--lang overrides), texts by key from assets/localization/<code>.json;
//                  a missing key falls back to English, then to the key, with one warning
//   Share          the share sheet: image and text go to <data>/shared/
//   Browser        open an address (xdg-open where present), the app's settings page
//   Vibration      the vibrator: counted and logged
//   Notifications  local notifications with channels: JSON lines in <data>/notifications.jsonl
//   ReviewPrompt   the store's review prompt: JSON lines in <data>/review.jsonl
//   Advertising    rewarded videos granted at once; no banner or interstitial is ever shown
//   Analytics      events and user properties: JSON lines in <data>/analytics.jsonl
//
// Each is an Application module (Application::Use<T>()); Current() reaches the running one.
// The data folder comes from ServicesFolder(), which the app sets at start.

#include "engine/services/Advertising.h"
#include "engine/services/Analytics.h"
#include "engine/services/Browser.h"
#include "engine/services/Localization.h"
#include "engine/services/Notifications.h"
#include "engine/services/ReviewPrompt.h"
#include "engine/services/ServicesFolder.h"
#include "engine/services/Share.h"
#include "engine/services/Vibration.h"
