/*
 * Turns the command line into an AppOptions value, or into an error text that ends with the flag
 * list. ParseFlags walks the arguments once from left to right and fills a local AppOptions; a
 * flag with a value consumes the next argument, and sizes, safe areas and picture ids go through
 * the small parsers here. The first bad flag ends the parse and drops everything gathered so far.
 * File names are accepted without looking whether the file exists.
 */
#include "src/app/AppOptions.h"

#include <charconv>

#include "src/base/SafeName.h"

namespace Vellumink::App {

namespace {

// Each number must fill its side of the first 'x' exactly: in "540x960" the first parse has to
// stop at index 3 and the second at the end of the text, so "540x", "540x960px" and " 540x960" are
// refused. from_chars reads a minus sign, hence the lower bound. On failure w and h may already
// have been changed.
bool ParseSize(const std::string& text, int& w, int& h) {
    auto x = text.find('x');
    if (x == std::string::npos)
        return false;
    const char* begin = text.data();
    auto r1 = std::from_chars(begin, begin + x, w);
    auto r2 = std::from_chars(begin + x + 1, begin + text.size(), h);
    return r1.ec == std::errc{} && r1.ptr == begin + x && r2.ec == std::errc{} &&
           r2.ptr == begin + text.size() && w > 0 && h > 0 && w <= 16384 && h <= 16384;
}

// Matches the whole text as ParseSize does, but with floats, and zero is allowed: "80.5,0" passes.
// from_chars also reads "nan" and "inf"; the range tests refuse both, since a NaN fails top >= 0
// and infinity fails the upper bound.
bool ParseSafeArea(const std::string& text, float& top, float& bottom) {
    auto comma = text.find(',');
    if (comma == std::string::npos)
        return false;
    const char* begin = text.data();
    auto r1 = std::from_chars(begin, begin + comma, top);
    auto r2 = std::from_chars(begin + comma + 1, begin + text.size(), bottom);
    return r1.ec == std::errc{} && r1.ptr == begin + comma && r2.ec == std::errc{} &&
           r2.ptr == begin + text.size() && top >= 0 && bottom >= 0 && top <= 16384 && bottom <= 16384;
}

}  // namespace

// The defaults quoted in this text are typed by hand: a change to the width or height in
// AppOptions, or to the "preprocessing" folder AppSession::Open falls back to, has to be repeated
// here.
std::string FlagList() {
    return "flags:\n"
           "  --headless           draw offscreen (one frame, then exit, unless --screenshot)\n"
           "  --size WxH           window or surface size in pixels (default 540x960)\n"
           "  --screenshot FILE    write a PNG of the screen after the first frames, then exit\n"
           "  --fixed-dt           virtual clock: 1/60 s a frame\n"
           "  --quit-at-menu       quit as soon as the menu shows (timing a start)\n"
           "  --data-dir DIR       the persistent data folder\n"
           "  --scene NAME         start in this scene (development: picture, widgets, ColoringScene,\n"
           "                       dialog-NAME with NAME one of the dialogs, e.g. settings, rate-us)\n"
           "  --picture ID/NAME    the picture that scene opens\n"
           "  --import FILE.svg    make the SVG picture a colouring page of the user's gallery\n"
           "  --preprocess SOURCE  open the preprocessing tool on FILE.svg, FILE.asset or ID/NAME\n"
           "  --preprocess-out DIR where the tool writes (default: preprocessing/ in the data folder)\n"
           "  --preprocess-catalogue FILE  the catalogue it saves entries into (.xml or .json;\n"
           "                       default: my_data.xml in the output folder)\n"
           "  --content-server URL the content server (default: the shipped setting)\n"
           "  --lang CODE          the texts' language: en, ru, es or pt (default: the system's)\n"
           "  --script FILE        play recorded input (tap, hold, drag, pinch, down, move, up, key, wait,\n"
           "                       screenshot, background, foreground, quit)\n"
           "  --safe-area T,B      simulate a cut-out: T pixels at the top and B at the bottom are unsafe\n"
           "  --help               this list\n";
}

// Cuts at the first slash: "0/1_color" gives "0" and "1_color", while "a/b/c" leaves "b/c" as the
// name for IsSafePathName to judge. Without a slash the outputs stay untouched; with one they are
// written even when the result is false.
bool SplitPictureId(const std::string& text, std::string& collection, std::string& name) {
    auto slash = text.find('/');
    if (slash == std::string::npos)
        return false;
    collection = text.substr(0, slash);
    name = text.substr(slash + 1);
    return Utils::IsSafePathName(collection) && Utils::IsSafePathName(name);
}

// Expects the arguments without the program name, since args[0] is already matched as a flag. A
// repeated flag overwrites the earlier value, so the last one wins.
ParseResult ParseFlags(const std::vector<std::string>& args) {
    AppOptions o;
    auto fail = [](const std::string& message) {
        return ParseResult{std::nullopt, message + "\n" + FlagList()};
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i onto the value, so the loop's own ++i then steps past it. The next argument is
        // taken whatever it looks like, even when it starts with "--".
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size())
                return false;
            out = args[++i];
            return true;
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--fixed-dt") {
            o.fixedDt = true;
        } else if (a == "--quit-at-menu") {
            o.quitAtMenu = true;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a bad flag later in the list still yields the error
            // instead of the help.
            o.help = true;
        } else if (a == "--size") {
            std::string v;
            if (!value(v) || !ParseSize(v, o.width, o.height))
                return fail("--size needs WxH, for example 540x960");
        } else if (a == "--screenshot") {
            if (!value(o.screenshot) || o.screenshot.empty())
                return fail("--screenshot needs a file name");
        } else if (a == "--data-dir") {
            if (!value(o.dataDir) || o.dataDir.empty())
                return fail("--data-dir needs a folder");
        } else if (a == "--scene") {
            if (!value(o.scene) || o.scene.empty())
                return fail("--scene needs a scene name");
        } else if (a == "--script") {
            if (!value(o.script) || o.script.empty())
                return fail("--script needs a file name");
        } else if (a == "--lang") {
            // The length is counted in bytes, and 8 still passes; whether the language exists is
            // not checked here.
            if (!value(o.language) || o.language.empty() || o.language.size() > 8)
                return fail("--lang needs a language code, for example ru");
        } else if (a == "--content-server") {
            if (!value(o.contentServer) || o.contentServer.find("://") == std::string::npos)
                return fail("--content-server needs an address, for example http://127.0.0.1:8000/");
        } else if (a == "--safe-area") {
            std::string v;
            if (!value(v) || !ParseSafeArea(v, o.safeAreaTop, o.safeAreaBottom))
                return fail("--safe-area needs T,B in pixels, for example 80,40");
            // Set only once both numbers are accepted, so 0,0 still counts as a simulated safe
            // area and differs from giving no flag.
            o.safeArea = true;
        } else if (a == "--import") {
            if (!value(o.importFile) || o.importFile.empty())
                return fail("--import needs an SVG file");
        } else if (a == "--preprocess") {
            if (!value(o.preprocess) || o.preprocess.empty())
                return fail("--preprocess needs a picture: FILE.svg, FILE.asset or ID/NAME");
        } else if (a == "--preprocess-out") {
            if (!value(o.preprocessOut) || o.preprocessOut.empty())
                return fail("--preprocess-out needs a folder");
        } else if (a == "--preprocess-catalogue") {
            if (!value(o.preprocessCatalogue) || o.preprocessCatalogue.empty())
                return fail("--preprocess-catalogue needs a file (.xml or .json)");
        } else if (a == "--picture") {
            // The two halves only serve the check; the options keep the joined "ID/NAME" text,
            // which is what AppSession hands on.
            std::string c, n;
            if (!value(o.picture) || !SplitPictureId(o.picture, c, n)) {
                return fail("--picture needs ID/NAME, for example 0/1_color");
            }
        } else {
            return fail("unknown flag '" + a + "'");
        }
    }
    return {o, {}};
}

}  // namespace Vellumink::App
