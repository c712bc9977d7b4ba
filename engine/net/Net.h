#pragma once
// engine/net — web requests: GET with a time limit; the body as text or bytes (textures are
// decoded by engine/render); success, network error, HTTP error or time-out with the error
// text; progress in bytes. Non-blocking: a WebClient, created once beside the Application,
// polls libcurl's multi interface once per frame on the main thread, and a sequence awaits
// the request:
//
//   WebClient client(app);                               // once, after the Application
//   auto request = WebRequest::Get(url, {.timeoutSeconds = 4});
//   auto op = co_await request;                          // resumes in a later frame
//   if (op.Result().Ok()) use(op.Result().Text());
//
// Needs engine/core and libcurl.

#include "engine/net/WebClient.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebResponse.h"
