/*
 * Keeps the free-mode history as a list of taps with a cursor, _currentTapId: taps up to it are in
 * effect, later ones wait for redo. The layer colours, the count of painted layers and two index
 * lists are updated along with the cursor, so an undo or redo need not search the history. ToJson
 * writes the taps, cursor and colours as text. ParseFreeModeData reads them back through a
 * streaming reader, checks that the parts agree and rebuilds the index lists, which are not in the
 * text.
 */
#include "src/coloring/freemode/FreeModePreservationData.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>

#include "src/coloring/ByNumbersData.h"
#include "src/coloring/ColoringConsts.h"

namespace Vellumink::Coloring {

using Engine::Color32;
constexpr Color32 White = ColoringConsts::WhiteColor32;

// A negative count is raised to 0 before the cast, which would otherwise turn it into a huge size.
// RebuildIndex is needed even with no taps, since it gives the per-layer list its length.
FreeModePreservationData::FreeModePreservationData(int layersCount)
    : _colors(static_cast<std::size_t>(std::max(layersCount, 0)), White) {
    RebuildIndex();
}

FreeModePreservationData::FreeModePreservationData(const ByNumbersData& byNumbersData) {
    const auto& record = byNumbersData.PreservationData();
    const auto& sourceColors = byNumbersData.svgColors();
    auto colorOf = [&](std::size_t layer) {
        return layer < sourceColors.size() ? sourceColors[layer] : White;
    };
    std::size_t n = record.layersState.size();
    _colors.assign(n, White);
    // Coloured layers in the order of their fills; a repaired record's coloured layers have no
    // order number and follow in layer order, so every coloured layer is a tap that undo can
    // take back. Order numbers are not required to be dense: no slot stays empty.
    std::vector<std::pair<int, std::size_t>> ordered;
    std::vector<std::size_t> unnumbered;
    for (std::size_t j = 0; j < n; ++j) {
        if (!record.layersState[j])
            continue;
        _colors[j] = colorOf(j);
        int t = j < record.tapId.size() ? record.tapId[j] : -1;
        if (t >= 0) {
            ordered.emplace_back(t, j);
        } else {
            unnumbered.push_back(j);
        }
    }
    std::sort(ordered.begin(), ordered.end());
    auto append = [&](std::size_t j) {
        Engine::Vec2 p = j < record.tapPosition.size() ? record.tapPosition[j] : Engine::Vec2{0, 0};
        _taps.push_back({static_cast<int>(j), colorOf(j), p});
    };
    for (const auto& o : ordered)
        append(o.second);
    for (std::size_t j : unnumbered)
        append(j);
    // The whole carried-over history is in effect; without any coloured layer this gives -1, the
    // value for an empty history.
    _currentTapId = static_cast<int>(_taps.size()) - 1;
    RebuildIndex();
}

// The result has colours but no taps, so there is nothing to undo. Surplus colours are dropped and
// layers without one stay white.
FreeModePreservationData FreeModePreservationData::WithColors(const std::vector<Color32>& colors,
                                                              int layersCount) {
    FreeModePreservationData record(layersCount);
    std::copy_n(colors.begin(), std::min(colors.size(), record._colors.size()), record._colors.begin());
    return record;
}

Color32 FreeModePreservationData::lastColor() const {
    return UndoReady() ? _taps[static_cast<std::size_t>(_currentTapId)].color : White;
}

// Derives both index lists and the painted count from _taps and _currentTapId, which must be set
// first. _earlierOnLayer links each tap, undone ones included, to the previous tap on its layer.
// _lastInEffectOnLayer stops at the cursor. For taps on layers 0, 1, 0 with the cursor at 1, the
// links are -1, -1, 0, the last taps in effect are 0 and 1, and two layers count as painted. Layer
// ids index the lists unchecked, so each must be below the number of colours.
void FreeModePreservationData::RebuildIndex() {
    _earlierOnLayer.assign(_taps.size(), -1);
    _lastInEffectOnLayer.assign(_colors.size(), -1);
    _paintedLayers = 0;
    std::vector<int> latest(_colors.size(), -1);
    for (std::size_t i = 0; i < _taps.size(); ++i) {
        auto layer = static_cast<std::size_t>(_taps[i].layerId);
        _earlierOnLayer[i] = latest[layer];
        latest[layer] = static_cast<int>(i);
        if (static_cast<int>(i) <= _currentTapId) {
            if (_lastInEffectOnLayer[layer] < 0)
                ++_paintedLayers;
            _lastInEffectOnLayer[layer] = static_cast<int>(i);
        }
    }
}

// A tap with no earlier one on its layer was made on a white layer as far as the history tells.
Color32 FreeModePreservationData::ColorBefore(std::size_t tap) const {
    int earlier = _earlierOnLayer[tap];
    return earlier < 0 ? White : _taps[static_cast<std::size_t>(earlier)].color;
}

void FreeModePreservationData::MarkAsColored(Color32 color, int layerId, Engine::Vec2 position,
                                             int /*tapId*/) {
    if (layerId < 0 || layerId >= LayersCount())
        return;
    // A new tap ends the redo history; those taps are not in effect, so the per-layer index
    // does not change.
    auto kept = static_cast<std::size_t>(_currentTapId + 1);
    // With five taps and the cursor at 2, three are kept and the new tap gets index 3. Both lists
    // are cut alike because they share their indices.
    _taps.resize(kept);
    _earlierOnLayer.resize(kept);
    auto layer = static_cast<std::size_t>(layerId);
    _taps.push_back({layerId, color, position});
    // The link has to be taken before _lastInEffectOnLayer is moved to the new tap, or the tap
    // would point at itself and undo would bring back its own colour.
    _earlierOnLayer.push_back(_lastInEffectOnLayer[layer]);
    if (_lastInEffectOnLayer[layer] < 0)
        ++_paintedLayers;
    _currentTapId = static_cast<int>(_taps.size()) - 1;
    _lastInEffectOnLayer[layer] = _currentTapId;
    _colors[layer] = color;
}

// The tap stays in the list so that redo can apply it again; only the cursor, the layer's colour
// and the index move back.
bool FreeModePreservationData::DoUndo(int& layerId, Color32& prevColor, Engine::Vec2& tapPosition) {
    if (!UndoReady())
        return false;
    auto index = static_cast<std::size_t>(_currentTapId);
    const auto& tap = _taps[index];
    layerId = tap.layerId;
    tapPosition = tap.tapPos;
    prevColor = ColorBefore(index);
    auto layer = static_cast<std::size_t>(layerId);
    _lastInEffectOnLayer[layer] = _earlierOnLayer[index];
    // No earlier tap remains on the layer, so it stops counting as painted. Undoing the second of
    // two taps on one layer leaves the count alone.
    if (_lastInEffectOnLayer[layer] < 0)
        --_paintedLayers;
    _colors[layer] = prevColor;
    --_currentTapId;
    return true;
}

bool FreeModePreservationData::DoRedo(int& layerId, Color32& prevColor, Engine::Vec2& tapPosition) {
    if (!RedoReady())
        return false;
    // The cursor moves first because the tap to reapply is the one just after it.
    ++_currentTapId;
    auto index = static_cast<std::size_t>(_currentTapId);
    const auto& tap = _taps[index];
    layerId = tap.layerId;
    tapPosition = tap.tapPos;
    prevColor = ColorBefore(index);
    auto layer = static_cast<std::size_t>(layerId);
    // Checked before the entry is overwritten: -1 here means the layer was unpainted until now.
    if (_lastInEffectOnLayer[layer] < 0)
        ++_paintedLayers;
    _lastInEffectOnLayer[layer] = _currentTapId;
    _colors[layer] = tap.color;
    return true;
}

// Writing ---------------------------------------------------------------------------------

namespace {
// Doubled braces are fmt's way to print a single one.
void AppendColor(std::string& out, Color32 c) {
    fmt::format_to(std::back_inserter(out), R"({{"r":{},"g":{},"b":{},"a":{}}})", c.r, c.g, c.b, c.a);
}
}  // namespace

// Undone taps are written too, with the cursor telling where they begin, so redo still works after
// a reload. The colours are in layer order: their position is the layer id.
std::string FreeModePreservationData::ToJson() const {
    // Written directly rather than through a JSON tree: a long history saves in a few
    // milliseconds. Floats in their shortest form that reads back to the same float.
    std::string out;
    out.reserve(64 + _taps.size() * 90 + _colors.size() * 32);
    fmt::format_to(std::back_inserter(out), R"({{"currentTapId":{},"taps":[)", _currentTapId);
    for (std::size_t i = 0; i < _taps.size(); ++i) {
        const auto& t = _taps[i];
        if (i > 0)
            out += ',';
        fmt::format_to(std::back_inserter(out), R"({{"layerId":{},"color":)", t.layerId);
        AppendColor(out, t.color);
        // JSON has no form for NaN or infinity, and the reader below would reject the whole
        // record, so such a coordinate becomes 0.
        float x = std::isfinite(t.tapPos.x) ? t.tapPos.x : 0.0f;
        float y = std::isfinite(t.tapPos.y) ? t.tapPos.y : 0.0f;
        fmt::format_to(std::back_inserter(out), R"(,"tapPos":{{"x":{},"y":{}}}}})", x, y);
    }
    out += R"(],"colors":[)";
    for (std::size_t i = 0; i < _colors.size(); ++i) {
        if (i > 0)
            out += ',';
        AppendColor(out, _colors[i]);
    }
    out += "]}";
    return out;
}

// Reading ---------------------------------------------------------------------------------

// Reads the record as the parser walks the text (no JSON tree: a long history restores in a
// few milliseconds) and stops at the first fault.
struct FreeModeDataReader : nlohmann::json_sax<nlohmann::json> {
    // The kinds of open object or array on the stack. Skip covers everything under an unknown key.
    // The tables in end_object are indexed by this order, so a change here must be repeated there.
    enum class Node { Root, Taps, Tap, Colors, Color, Pos, Skip };
    // The numbers restart for each kind of object. A field's number is its index in the name
    // tables and its bit in Frame::seen.
    enum Field : int {
        None = -1,
        Unknown = -2,
        CurrentTapId = 0,
        Taps = 1,
        Colors = 2,
        LayerId = 0,
        TapColor = 1,
        TapPos = 2,
        X = 0,
        Y = 1
    };
    struct Frame {
        Node node;
        int field = None;
        unsigned seen = 0;
        int skipDepth = 0;
        // Points at the colour being filled, inside taps or colors. It stays valid because neither
        // vector grows while a colour object is open.
        Color32* color = nullptr;
    };

    explicit FreeModeDataReader(std::string_view origin) : origin(origin) {}

    std::string_view origin;
    std::vector<Frame> stack;
    int currentTapId = -1;
    std::vector<FreeModeTap> taps;
    std::vector<Color32> colors;
    bool done = false;
    std::string error;

    // Builds the path to the current value for error texts, such as "taps[3].color.g". An element
    // is appended when its object opens, so the index of the open one is size() - 1. A tap's own
    // colour gets no index, only those in the colors array.
    std::string Place() const {
        std::string place;
        for (std::size_t i = 0; i < stack.size(); ++i) {
            const auto& f = stack[i];
            switch (f.node) {
                case Node::Tap:
                    place += fmt::format("[{}]", taps.size() - 1);
                    break;
                case Node::Color:
                    if (stack[i - 1].node == Node::Colors)
                        place += fmt::format("[{}]", colors.size() - 1);
                    break;
                default:
                    break;
            }
            if (f.field >= 0 && f.node != Node::Skip)
                place += std::string(place.empty() ? "" : ".") + FieldName(f.node, f.field);
        }
        return place;
    }
    static const char* FieldName(Node node, int field) {
        static const char* root[] = {"currentTapId", "taps", "colors"};
        static const char* tap[] = {"layerId", "color", "tapPos"};
        static const char* channel[] = {"r", "g", "b", "a"};
        static const char* pos[] = {"x", "y"};
        switch (node) {
            case Node::Root:
                return root[field];
            case Node::Tap:
                return tap[field];
            case Node::Color:
                return channel[field];
            case Node::Pos:
                return pos[field];
            default:
                return "";
        }
    }
    // Returning false makes the parser stop; the first message is kept.
    bool Fail(std::string_view what) {
        if (error.empty()) {
            std::string place = Place();
            error = place.empty() ? fmt::format("{}: {}", origin, what)
                                  : fmt::format("{}: {}: {}", origin, place, what);
        }
        return false;
    }
    Frame& Top() { return stack.back(); }
    bool Skipping() const { return !stack.empty() && stack.back().node == Node::Skip; }
    // A value that is not an object or an array, for the current field.
    bool Scalar(bool isNumber, bool isWhole, double value) {
        if (stack.empty())
            return Fail("expected a JSON object");
        auto& f = Top();
        if (f.node == Node::Skip)
            return true;
        if (f.node == Node::Taps || f.node == Node::Colors) {
            // The faulty element was not appended, so its index is the current size. Place() does
            // not know that index, hence the message is put together here.
            std::size_t index = f.node == Node::Taps ? taps.size() : colors.size();
            error = fmt::format("{}: {}[{}]: expected an object", origin, Place(), index);
            return false;
        }
        // A plain value under an unknown key is accepted and dropped, whatever its type.
        if (f.field == Unknown)
            return Finish(f);
        if (f.field == None)
            return Fail("expected a key");
        // Checks the range while the value is still a double, so the cast to int cannot overflow.
        // For a channel, 255 passes and 256 or 2.5 fails.
        auto wantInt = [&](double lo, double hi, int& out) {
            if (!isNumber || !isWhole || value < lo || value > hi)
                return Fail(fmt::format("expected an integer from {} to {}", lo, hi));
            out = static_cast<int>(value);
            return Finish(f);
        };
        switch (f.node) {
            case Node::Root:
                if (f.field != CurrentTapId)
                    return Fail("expected an array");
                // -1 is valid and means that no tap is in effect. The upper bound can only be
                // checked after parsing, because the taps may come later in the text than the
                // cursor.
                return wantInt(-1, std::numeric_limits<int>::max(), currentTapId);
            case Node::Tap:
                if (f.field != LayerId)
                    return Fail("expected an object");
                return wantInt(0, std::numeric_limits<int>::max(), taps.back().layerId);
            case Node::Color: {
                // The channel number is copied first because wantInt ends in Finish, which resets
                // f.field.
                int channel = f.field, c = 0;
                if (!wantInt(0, 255, c))
                    return false;
                std::uint8_t* channels[] = {&f.color->r, &f.color->g, &f.color->b, &f.color->a};
                *channels[channel] = static_cast<std::uint8_t>(c);
                return true;
            }
            case Node::Pos:
                // A double beyond the float range has no defined conversion, so it is turned away
                // before the cast.
                if (!isNumber || !std::isfinite(value) ||
                    std::fabs(value) > std::numeric_limits<float>::max())
                    return Fail("expected a finite number");
                (f.field == X ? taps.back().tapPos.x : taps.back().tapPos.y) = static_cast<float>(value);
                return Finish(f);
            default:
                return Fail("unexpected value");
        }
    }
    // The current field's value has been read.
    bool Finish(Frame& f) {
        // Records the key for the duplicate and completeness checks: "b" is field 2 and sets bit
        // value 4. Unknown keys are negative and leave no mark, so they may repeat.
        if (f.field >= 0)
            f.seen |= 1u << f.field;
        f.field = None;
        return true;
    }
    // The parent keeps its current field while the child is open, for Place() and for Finish when
    // the child closes. Growing the stack may move its frames, so a Frame reference taken earlier
    // must not be used after this call.
    bool Open(Node node, Color32* color = nullptr) {
        stack.push_back({node, None, 0, 0, color});
        return true;
    }

    bool null() override { return Scalar(false, false, 0); }
    bool boolean(bool) override { return Scalar(false, false, 0); }
    bool number_integer(number_integer_t v) override { return Scalar(true, true, static_cast<double>(v)); }
    bool number_unsigned(number_unsigned_t v) override { return Scalar(true, true, static_cast<double>(v)); }
    bool number_float(number_float_t v, const string_t&) override {
        // A number written with a fraction or exponent still counts as whole when its value is, so
        // 3.0 is accepted as a layer id.
        return Scalar(true, std::isfinite(v) && v == std::floor(v), v);
    }
    bool string(string_t&) override { return Scalar(false, false, 0); }
    bool binary(binary_t&) override { return Scalar(false, false, 0); }

    bool key(string_t& k) override {
        if (Skipping())
            return true;
        auto& f = Top();
        static const char* rootKeys[] = {"currentTapId", "taps", "colors"};
        static const char* tapKeys[] = {"layerId", "color", "tapPos"};
        static const char* channelKeys[] = {"r", "g", "b", "a"};
        static const char* posKeys[] = {"x", "y"};
        // The position in the name list is the Field number; a name not found becomes Unknown and
        // its value is skipped.
        auto find = [&](const char* const* names, int count) {
            for (int i = 0; i < count; ++i) {
                if (k == names[i])
                    return i;
            }
            return static_cast<int>(Unknown);
        };
        switch (f.node) {
            case Node::Root:
                f.field = find(rootKeys, 3);
                break;
            case Node::Tap:
                f.field = find(tapKeys, 3);
                break;
            case Node::Color:
                f.field = find(channelKeys, 4);
                break;
            case Node::Pos:
                f.field = find(posKeys, 2);
                break;
            default:
                break;
        }
        // The bit is set once a value has been read, so a second use of a key is caught before its
        // value could overwrite the first.
        if (f.field >= 0 && (f.seen & (1u << f.field)) != 0)
            return Fail("the key comes twice");
        return true;
    }

    bool start_object(std::size_t) override {
        if (stack.empty())
            return Open(Node::Root);
        auto& f = Top();
        if (f.node == Node::Skip) {
            // Only nested objects and arrays raise the depth; the one that opened the Skip frame
            // is counted by the frame itself.
            ++f.skipDepth;
            return true;
        }
        if (f.field == Unknown)
            return Open(Node::Skip);
        switch (f.node) {
            case Node::Taps:
                // The element is added before its contents are read, and the later callbacks fill
                // it through taps.back(). The -1 cannot survive, since end_object demands a
                // layerId.
                taps.push_back({-1, {0, 0, 0, 0}, {0, 0}});
                return Open(Node::Tap);
            case Node::Colors:
                colors.push_back({0, 0, 0, 0});
                return Open(Node::Color, &colors.back());
            case Node::Tap:
                if (f.field == TapColor)
                    return Open(Node::Color, &taps.back().color);
                if (f.field == TapPos)
                    return Open(Node::Pos);
                return Fail("expected an integer");
            default:
                return Fail(f.node == Node::Root ? "expected an array" : "expected a number");
        }
    }
    bool end_object() override {
        auto& f = Top();
        if (f.node == Node::Skip)
            return EndSkip(f);
        // The bits each kind needs, by Node order. A colour with only r, g and b reaches 0b0111
        // against 0b1111 and fails. The array entries are unused, and Skip has returned above.
        static const unsigned all[] = {0b111, 0, 0b111, 0, 0b1111, 0b11};
        static const char* missing[] = {"missing currentTapId, taps or colors",
                                        "",
                                        "missing layerId, color or tapPos",
                                        "",
                                        "missing r, g, b or a",
                                        "missing x or y"};
        auto node = static_cast<std::size_t>(f.node);
        if (f.seen != all[node])
            return Fail(missing[node]);
        stack.pop_back();
        if (stack.empty()) {
            done = true;
            return true;
        }
        // Marks the field in the parent that held this object. Under an array there is no current
        // field, so nothing is marked.
        return Finish(Top());
    }
    bool start_array(std::size_t) override {
        if (stack.empty())
            return Fail("expected a JSON object");
        auto& f = Top();
        if (f.node == Node::Skip) {
            ++f.skipDepth;
            return true;
        }
        if (f.field == Unknown)
            return Open(Node::Skip);
        if (f.node == Node::Root && f.field == Taps)
            return Open(Node::Taps);
        if (f.node == Node::Root && f.field == Colors)
            return Open(Node::Colors);
        return Fail("unexpected array");
    }
    bool end_array() override {
        auto& f = Top();
        if (f.node == Node::Skip)
            return EndSkip(f);
        stack.pop_back();
        // Only the root opens these arrays, so a frame is left after the pop. The key is marked at
        // the closing bracket, which means an empty array counts as present.
        return Finish(Top());
    }
    // For {"k":{"m":[1]}} with "k" unknown, the object opens the frame at depth 0, the array
    // raises it to 1 and its end lowers it again; the object's end then pops the frame and
    // completes "k".
    bool EndSkip(Frame& f) {
        if (f.skipDepth > 0) {
            --f.skipDepth;
            return true;
        }
        stack.pop_back();
        return Finish(Top());
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
        if (error.empty())
            error = fmt::format("{}: not a JSON text (stopped at byte {})", origin, position);
        return false;
    }
};

// On failure the result carries a message starting with origin; the record in it is filled only
// after all checks have passed.
Engine::Result<FreeModePreservationData> ParseFreeModeData(std::string_view text, std::string_view origin) {
    Engine::Result<FreeModePreservationData> result;
    FreeModeDataReader reader(origin);
    bool parsed = nlohmann::json::sax_parse(text.begin(), text.end(), &reader);
    if (!parsed || !reader.done) {
        result.error = reader.error.empty() ? fmt::format("{}: not a JSON text", origin) : reader.error;
        return result;
    }
    int layers = static_cast<int>(reader.colors.size());
    // The record's methods use layerId as an index without a check, so an id equal to the number
    // of colours, such as 12 of 12, is already refused.
    for (std::size_t i = 0; i < reader.taps.size(); ++i) {
        if (reader.taps[i].layerId >= layers) {
            result.error = fmt::format("{}: taps[{}].layerId: layer {} of {} colours", origin, i,
                                       reader.taps[i].layerId, layers);
            return result;
        }
    }
    // The size is cast to int so that a cursor of -1 compares as less than 0 taps instead of
    // turning into a huge unsigned number. With five taps the highest valid cursor is 4.
    if (reader.currentTapId >= static_cast<int>(reader.taps.size())) {
        result.error =
            fmt::format("{}: currentTapId: {} for {} taps", origin, reader.currentTapId, reader.taps.size());
        return result;
    }
    auto& record = result.value;
    record._currentTapId = reader.currentTapId;
    record._taps = std::move(reader.taps);
    record._colors = std::move(reader.colors);
    // Must follow the three assignments, since the index is worked out from the taps, the cursor
    // and the number of colours.
    record.RebuildIndex();
    result.ok = true;
    return result;
}

}  // namespace Vellumink::Coloring
