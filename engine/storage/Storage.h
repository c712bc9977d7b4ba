#pragma once
// engine/storage — the persistent data folder, whole-file reads and atomic writes, the
// preference store, the JSON form of plain records and XML helpers.
// Needs engine/core (Log), nlohmann-json and pugixml.
//
//   DataFolder     XDG data home + "vellumink"; --data-dir or VELLUMINK_DATA_DIR override
//   Files          ReadText, WriteText (atomic: temporary file, flush, rename), Exists,
//                  Delete, CreateFolder; a failed write logs an error and keeps the old file
//   Preferences    int, float, text by key with defaults; HasKey, DeleteKey, DeleteAll;
//                  one file, saved atomically on every change
//   Json           records that list their fields once (JsonFields); enums as numbers,
//                  missing keys keep defaults, any key order, floats with a decimal point
//   Xml            Parse with file/line/column messages, attributes by name, booleans,
//                  culture-independent numbers
//   Result, Status failure as a value with a message naming the file and the place

#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Result.h"
#include "engine/storage/Xml.h"
