#pragma once
// The app program's command-line flags.

#include <optional>
#include <string>
#include <vector>

namespace Vellumink::App {

struct AppOptions {
    bool headless = false;
    int width = 540;  // a phone-sized window by default
    int height = 960;
    std::string screenshot;   // written after the first frames, then the app exits
    bool fixedDt = false;     // a virtual clock of 1/60 s a frame
    bool quitAtMenu = false;  // quit when the menu first shows
    std::string dataDir;
    std::string scene;
    std::string picture;              // "ID/NAME"
    std::string importFile;           // an SVG file to make a page of (--import)
    std::string preprocess;           // the preprocessing tool's picture: FILE.svg, FILE.asset or ID/NAME
    std::string preprocessOut;        // where the tool writes (default: "preprocessing" in the data folder)
    std::string preprocessCatalogue;  // the catalogue file it saves entries into (.xml or .json)
    std::string script;               // recorded input to play (--script FILE)
    bool safeArea = false;            // a simulated cut-out (--safe-area T,B), screen pixels
    float safeAreaTop = 0;
    float safeAreaBottom = 0;
    std::string contentServer;  // the content server's address, e.g. http://127.0.0.1:8000/
    std::string language;       // the texts' language code (--lang), else the system's
    bool help = false;
};

struct ParseResult {
    std::optional<AppOptions> options;
    std::string error;  // names the flag and lists the flags
};

ParseResult ParseFlags(const std::vector<std::string>& args);
// One line per flag, for --help and for refused flags.
std::string FlagList();

// "ID/NAME" split; false when it is not of that form or its parts are not safe content
// names (no "..", no path separators other than the one slash, no control characters).
bool SplitPictureId(const std::string& text, std::string& collection, std::string& name);

}  // namespace Vellumink::App
