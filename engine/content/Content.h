#pragma once
// engine/content — the addressable content store: load an asset by text key with a handle
// (texts, raw bytes, and any type whose loader another module registers: pictures,
// textures), release a handle, the download size of a key, download a key with progress,
// check and update the remote catalogue. Keys resolve to the content shipped with the app,
// then the download cache, then the content server; everything read from outside is checked.
//
//   ContentStore store(ContentStoreSettings::Default("http://host/content/"));
//   auto text = store.Load<std::string>("0/1_color.txt");
//   co_await text;  if (text.Succeeded()) use(*text.Get());  text.Release();
//   auto size = co_await store.GetDownloadSize("Previews/3/owl.png");
//   auto download = store.Download("Previews/3/owl.png");  download.Progress();
//
// On the server, under serverUrl: "catalog.json", "catalog.hash" (RemoteCatalog.h) and each
// key's file ("vellumink-assets catalog FOLDER" writes the two). In the data folder:
// "content-catalog.json" and ".hash" (the catalogue in use) and "content-cache/<key>".
//
// Needs engine/core, engine/storage, engine/net (a WebClient for anything remote), nlohmann-json.

#include "engine/content/ContentDownload.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/ContentHandle.h"
#include "engine/content/ContentKey.h"
#include "engine/content/ContentStore.h"
#include "engine/content/RemoteCatalog.h"
#include "engine/content/Sha256.h"
