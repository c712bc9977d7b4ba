/*
 * Feeds arbitrary bytes to the readers of stored and downloaded data and aborts when something
 * they accept breaks a promise. An entry parses the bytes and, if they are accepted, also reads
 * values derived from the result, such as dates and colours, so that this code runs too. Some
 * entries write the result out and read it back. The HTTP entry sends the bytes through a local
 * server so that they arrive as a real response. Refused input is a normal outcome and simply
 * returns.
 */
#include "tests/fuzz/FuzzReaders.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "engine/content/ContentKey.h"
#include "engine/content/RemoteCatalog.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/net/WebClient.h"
#include "engine/render/ImageCodec.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/Preferences.h"
#include "src/coloring/ByNumbersPreservationData.h"
#include "src/coloring/NumbersData.h"
#include "src/coloring/freemode/FreeModePreservationData.h"
#include "src/configs/ConfigAssets.h"
#include "src/configs/GameConfig.h"
#include "src/preprocessing/NumbersDataJson.h"
#include "src/remote/PromoStruct.h"
#include "src/struct/CatalogueDocuments.h"
#include "src/struct/Collections.h"
#include "src/struct/SavedData.h"
#include "src/base/DateTime.h"
#include "src/base/SafeName.h"

namespace Vk::Fuzz {

namespace {

using namespace Vellumink;

// A view of the caller's bytes without a copy or a closing zero, valid only while those bytes
// live.
std::string_view Text(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Unlike assert, this also works in builds with NDEBUG, and a fuzzer sees the abort as a crash.
void Require(bool promise) {
    if (!promise)
        std::abort();
}

// Tags and data documents, with the dates and colours read from them later.
void CatalogueDocuments(std::span<const std::uint8_t> bytes) {
    auto tags = Struct::ReadTagsDocument(Text(bytes), "fuzz");
    if (tags) {
        for (const auto& t : tags.value.tag) {
            (void)Utils::DateTime::Parse(t.startDate);
            (void)Utils::DateTime::Parse(t.endDate);
            (void)Struct::CaptionFor(t, "ru");
        }
    }
    auto data = Struct::ReadDataDocument(Text(bytes), "fuzz");
    if (data) {
        for (const auto& item : data.value.items) {
            // An accepted item must exist, since it is dereferenced below, and its name must do as
            // a single path component.
            Require(item && Utils::IsSafePathName(item->itemName));
            (void)item->backColor();
            (void)item->type();
        }
    }
}

// "catalog.json" and "catalog.hash".
void RemoteCatalog(std::span<const std::uint8_t> bytes) {
    const Engine::RemoteSizeLimits limits;
    auto parsed = Engine::RemoteCatalog::Parse(Text(bytes), "fuzz", limits);
    // The entries are checked without asking whether the parse reported an error, so whatever it
    // keeps must obey the rules. An empty answer from CheckContentKey means no objection.
    for (const auto& [key, entry] : parsed.catalog.Entries())
        Require(Engine::CheckContentKey(key).empty() && entry.size <= limits.For(key));
    if (auto hash = Engine::RemoteCatalog::ParseHash(Text(bytes)))
        Require(hash->size() == 64);
}

// "my_configs.json" and the configuration shipped with the app.
void Configuration(std::span<const std::uint8_t> bytes) {
    Configs::GameConfig config;
    config.SetConfigsJson(std::string(Text(bytes)));
    (void)config.GetAppVersionOnMarket();
    // The names are fixed while the document is arbitrary, so each lookup, the empty name
    // included, must cope with whatever the events hold.
    for (const char* event : {"halloween", "christmas", ""})
        (void)config.GetEventDateTime(event);
    // The shipped files: parsed once, then read as each record.
    auto parsed = Engine::Json::Parse(Text(bytes), "fuzz");
    if (!parsed)
        return;
    // One parsed value is read as five different records. The results are ignored because a
    // document need not fit them; the reading only has to return.
    Configs::ScenesConfig scenes;
    (void)Engine::Json::FromValue(parsed.value, scenes, "fuzz");
    Configs::AppDataConfig appData;
    (void)Engine::Json::FromValue(parsed.value, appData, "fuzz");
    Configs::ColoringByNumbersConfig byNumbers;
    (void)Engine::Json::FromValue(parsed.value, byNumbers, "fuzz");
    Configs::MenuSizesConfig sizes;
    (void)Engine::Json::FromValue(parsed.value, sizes, "fuzz");
    Configs::GameConfigAsset asset;
    (void)Engine::Json::FromValue(parsed.value, asset, "fuzz");
}

// "cdata.cd": what is read is written again and reads back whole.
void SavedData(std::span<const std::uint8_t> bytes) {
    Struct::SavedData data;
    int problems = 0;
    // The count of problems from this first reading is not checked, as the input may be partly
    // bad; the text written from it must read back with none.
    if (!Engine::Json::FromText(Text(bytes), data, "fuzz", &problems))
        return;
    (void)data.GetFinishedItems();
    Struct::SavedData again;
    problems = 0;
    Require(Engine::Json::FromText(Engine::Json::ToText(data), again, "fuzz", &problems) && problems == 0);
    // Compares the number of items only, not their content.
    Require(again.coloredItems.size() == data.coloredItems.size());
}

void Preferences(std::span<const std::uint8_t> bytes) {
    // One object serves all inputs, so each text is read by an object that has already read the
    // earlier ones.
    static Engine::Preferences prefs("/nonexistent-fuzz-folder/prefs.json");
    prefs.ReadText(std::string(Text(bytes)));
    (void)prefs.GetInt("CoinsKey");
    (void)prefs.GetString("PathToFileAvatar");
}

// The by-numbers progress record and the free-mode record of a picture.
void ProgressRecords(std::span<const std::uint8_t> bytes) {
    (void)Coloring::ParseByNumbersPreservationData(Text(bytes), "fuzz");
    // A record that was accepted must still be accepted after it is written out as JSON.
    auto free = Coloring::ParseFreeModeData(Text(bytes), "fuzz");
    if (free)
        Require(static_cast<bool>(Coloring::ParseFreeModeData(free.value.ToJson(), "fuzz")));
}

void NumbersData(std::span<const std::uint8_t> bytes) {
    auto numbers = Coloring::ParseNumbersData(Text(bytes), "fuzz");
    // Either answer will do; the point is that the question can be asked of any accepted record.
    if (numbers)
        (void)numbers.value.info.IsPermutation();
}

void ColorsInformation(std::span<const std::uint8_t> bytes) {
    auto info = Preprocessing::ColorsInfoFromJson(Text(bytes), "fuzz");
    if (info.Ok())
        (void)info.value->IsPermutation();
}

void PromoList(std::span<const std::uint8_t> bytes) {
    Remote::PromoStruct promo;
    (void)Engine::Json::FromText(Text(bytes), promo, "fuzz");
}

void Collections(std::span<const std::uint8_t> bytes) {
    auto collections = Struct::Collections::FromText(Text(bytes), "fuzz");
    if (!collections)
        return;
    for (const auto& c : collections.value->collections) {
        (void)c.info.FromColor();
        (void)c.info.ToColor();
        (void)c.info.tempInfo.LeftFrameColor();
        for (const auto& item : c.items)
            (void)item->backColor();
    }
    // What is written reads back as the same text.
    const std::string text = collections.value->ToText();
    auto again = Struct::Collections::FromText(text, "fuzz");
    // Compares the two written texts, not the input, which may be spaced or ordered differently.
    Require(again && again.value->ToText() == text);
}

// Previews and other images.
void Image(std::span<const std::uint8_t> bytes) {
    auto image = Engine::DecodeImage(bytes);
    if (image.error.empty()) {
        // Four bytes for each pixel: an image of 3 by 2 must hold 24. The casts come before the
        // multiplication so that large sizes do not overflow an int.
        Require(image.width > 0 && image.height > 0 &&
                image.rgba.size() == std::size_t(image.width) * std::size_t(image.height) * 4);
    }
}

// A server on 127.0.0.1 that answers every request with the bytes it was given, as they are
// (status line, headers and body), then closes the connection.
class AnswerServer {
public:
    // The port is left at zero, so the system picks a free one and getsockname reads it back;
    // processes running side by side do not collide. Without a listening socket no input could be
    // tested, hence the abort.
    AnswerServer() {
        _listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (_listener < 0 || ::bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            ::listen(_listener, 16) != 0 ||
            ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            std::abort();
        }
        _port = ntohs(address.sin_port);
        // Serve never returns, so the thread is detached; a join would wait for ever.
        std::thread([this] { Serve(); }).detach();
    }

    int Port() const { return _port; }
    void SetAnswer(std::string_view answer) {
        // The fuzzing thread sets the answer while the server thread copies it, so both take the
        // lock.
        std::lock_guard lock(_mutex);
        _answer = answer;
    }

private:
    void Serve() {
        for (;;) {
            int connection = ::accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0)
                continue;
            // The request: up to the blank line, or what comes within a short while.
            std::string request;
            std::array<char, 4096> buffer{};
            pollfd wait{connection, POLLIN, 0};
            // Ends at the blank line, at 65536 bytes or after one second without data. The request
            // is read but never interpreted.
            while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536 &&
                   ::poll(&wait, 1, 1000) > 0) {
                ssize_t n = ::recv(connection, buffer.data(), buffer.size(), 0);
                if (n <= 0)
                    break;
                request.append(buffer.data(), std::size_t(n));
            }
            // A copy, so the lock is not held while a slow client takes the data.
            std::string answer;
            {
                std::lock_guard lock(_mutex);
                answer = _answer;
            }
            std::size_t sent = 0;
            while (sent < answer.size()) {
                // One call may send only a part, hence the loop. MSG_NOSIGNAL makes a client that
                // has hung up show as an error, where SIGPIPE would end the process.
                ssize_t n = ::send(connection, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
                if (n <= 0)
                    break;
                sent += std::size_t(n);
            }
            ::shutdown(connection, SHUT_RDWR);
            ::close(connection);
        }
    }

    int _listener = -1;
    int _port = 0;
    std::mutex _mutex;
    std::string _answer;
};

// The HTTP layer's handling of whatever a server answers.
void HttpAnswer(std::span<const std::uint8_t> bytes) {
    // Built at the first input and reused, since a new server and client for each would be slow.
    // The client takes the application and so comes after it.
    static AnswerServer server;
    static Engine::Application app;
    static Engine::WebClient client(app);
    // 1 << 20 is 1048576 bytes, the largest body the request may deliver.
    constexpr std::uint64_t Limit = 1 << 20;
    // Set before the request is made, or the server could still send the previous input.
    server.SetAnswer(Text(bytes));
    auto request =
        Engine::WebRequest::Get("http://127.0.0.1:" + std::to_string(server.Port()) + "/catalog.hash",
                                {.timeoutSeconds = 2, .maxBodyBytes = Limit});
    // The client is driven from this thread. The two-second timeout of the request ends the loop
    // if an answer never becomes complete.
    while (!request.IsDone()) {
        client.WaitForActivity(5);
        client.Poll();
    }
    const auto& response = request.Response();
    Require(response.body.size() <= Limit);
    // Success and an error text must exclude each other, and one of the two must be present.
    Require(response.Ok() == response.error.empty());
    (void)Engine::RemoteCatalog::ParseHash(response.Text());
}

// The corpus test looks for a seed folder under each name, so a new row needs a folder with at
// least one file.
constexpr Reader AllReaders[] = {
    {"catalogue_documents", CatalogueDocuments},
    {"remote_catalog", RemoteCatalog},
    {"configuration", Configuration},
    {"saved_data", SavedData},
    {"preferences", Preferences},
    {"progress_records", ProgressRecords},
    {"numbers_data", NumbersData},
    {"colors_information", ColorsInformation},
    {"promo_list", PromoList},
    {"collections", Collections},
    {"image", Image},
    {"http_answer", HttpAnswer},
};

}  // namespace

// The table is static, so the span stays valid for the whole run.
std::span<const Reader> Readers() {
    return AllReaders;
}

void QuietLogs() {
    // Above the highest level: nothing reaches standard error.
    Engine::Log::SetMinimumLevel(
        static_cast<Engine::LogLevel>(static_cast<int>(Engine::LogLevel::Error) + 1));
}

}  // namespace Vk::Fuzz
