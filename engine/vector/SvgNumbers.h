/*
 * Reads numbers, separators and arc flags one after another from a text, moving a single position
 * forward. Number() and Flag() skip leading spaces but not commas, so callers step over commas
 * with SkipSeparators(). When either finds nothing it can use, it returns nullopt and consumes no
 * more than those spaces, which lets Position() point at the offending character in an error
 * message.
 */
#pragma once
// The number scanner shared by the path, points and transform parsers.

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace Engine::Vector::Detail {

class NumberScanner {
public:
    explicit NumberScanner(std::string_view s) : _s(s) {}

    void SkipSpaces() {
        while (_pos < _s.size() && IsSpace(_s[_pos]))
            ++_pos;
    }
    // Takes one comma at most: in "1,,2" the second comma stays, and the next Number() fails on
    // it.
    void SkipSeparators() {
        SkipSpaces();
        if (_pos < _s.size() && _s[_pos] == ',')
            ++_pos;
        SkipSpaces();
    }
    bool AtEnd() {
        SkipSpaces();
        return _pos >= _s.size();
    }
    char Peek() const { return _pos < _s.size() ? _s[_pos] : '\0'; }
    void Advance() { ++_pos; }
    std::size_t Position() const { return _pos; }
    // Looks at one character only, so a lone "-" answers true although Number() would then fail.
    bool AtNumber() {
        SkipSpaces();
        char c = Peek();
        return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.';
    }

    // A number in SVG's grammar: "1.5.5" is two numbers, "1-2" is two numbers.
    std::optional<double> Number() {
        SkipSpaces();
        std::size_t start = _pos;
        if (_pos < _s.size() && (_s[_pos] == '+' || _s[_pos] == '-'))
            ++_pos;
        bool digits = false;
        while (_pos < _s.size() && std::isdigit(static_cast<unsigned char>(_s[_pos])))
            ++_pos, digits = true;
        if (_pos < _s.size() && _s[_pos] == '.') {
            ++_pos;
            while (_pos < _s.size() && std::isdigit(static_cast<unsigned char>(_s[_pos])))
                ++_pos, digits = true;
        }
        if (!digits) {
            _pos = start;
            return std::nullopt;
        }
        if (_pos < _s.size() && (_s[_pos] == 'e' || _s[_pos] == 'E')) {
            // An "e" without digits after it is not an exponent: "2em" gives 2 and leaves "em"
            // unread.
            std::size_t save = _pos++;
            if (_pos < _s.size() && (_s[_pos] == '+' || _s[_pos] == '-'))
                ++_pos;
            bool expDigits = false;
            while (_pos < _s.size() && std::isdigit(static_cast<unsigned char>(_s[_pos])))
                ++_pos, expDigits = true;
            if (!expDigits)
                _pos = save;
        }
        std::string_view text = _s.substr(start, _pos - start);
        // from_chars accepts a leading minus but not a plus.
        if (text.front() == '+')
            text.remove_prefix(1);
        double v = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        // A value out of double's range, such as 1e999, is refused like a missing number.
        if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(v)) {
            _pos = start;
            return std::nullopt;
        }
        return v;
    }

    // An arc flag: a single 0 or 1, which may run into the next number ("a1 1 0 01 5 5").
    std::optional<bool> Flag() {
        SkipSpaces();
        char c = Peek();
        if (c != '0' && c != '1')
            return std::nullopt;
        ++_pos;
        return c == '1';
    }

private:
    static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
    // Only a view: the text must outlive the scanner.
    std::string_view _s;
    std::size_t _pos = 0;
};

}  // namespace Engine::Vector::Detail
