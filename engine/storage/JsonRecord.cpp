/*
 * Turns JSON values into text and back, and gathers the problems met while reading a record.
 * Failed parses come back as failed results naming the origin, while problems with single values
 * are collected in a ReadContext and logged as warnings. File access goes through Files, so writes
 * are atomic.
 */
#include "engine/storage/JsonRecord.h"

#include <charconv>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace Engine::Json {

double FloatToNumber(float f) {
    if (!std::isfinite(f))
        return static_cast<double>(f);
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, f);
    double d = 0;
    std::from_chars(buf, r.ptr, d);
    return d;
}

std::string Dump(const Value& v) {
    // Writes a single line; invalid UTF-8 is replaced instead of throwing.
    return v.dump(-1, ' ', false, Value::error_handler_t::replace);
}

Result<Value> Parse(std::string_view text, std::string_view origin) {
    try {
        return Result<Value>::Ok(Value::parse(text.begin(), text.end()));
    } catch (const Value::parse_error& e) {
        return Result<Value>::Fail(std::string(origin) + ": not valid JSON (stopped at byte " +
                                   std::to_string(e.byte) + ")");
    } catch (const Value::out_of_range&) {
        return Result<Value>::Fail(std::string(origin) + ": not valid JSON (a number is out of range)");
    } catch (const Value::exception& e) {
        // Whatever else the library refuses is a failed read too, never an escaping exception.
        return Result<Value>::Fail(std::string(origin) + ": not valid JSON (" + e.what() + ")");
    }
}

void ReadContext::Problem(std::string_view what) {
    // Counted before the limit of 8 texts, so LogProblems can tell how many were left out.
    ++_count;
    if (_problems.size() >= 8)
        return;
    std::string where;
    // Keys are joined by dots and indexes put in brackets: pages, 2, title gives "pages[2].title".
    for (const auto& s : _path) {
        if (s.key) {
            if (!where.empty())
                where += '.';
            where += s.key;
        } else {
            where += '[' + std::to_string(s.index) + ']';
        }
    }
    _problems.push_back(_origin + ": " + (where.empty() ? std::string("(root)") : where) + ": " +
                        std::string(what) + "; kept the default");
}

Status LogProblems(const ReadContext& ctx) {
    for (const auto& p : ctx.Problems())
        Log::Warning("{}", p);
    // With 11 problems, 8 are printed and then "... and 3 more problems".
    if (ctx.ProblemCount() > static_cast<int>(ctx.Problems().size())) {
        Log::Warning("... and {} more problems",
                     ctx.ProblemCount() - static_cast<int>(ctx.Problems().size()));
    }
    // Problems do not fail the read, since the defaults were kept.
    return Status::Ok();
}

Status WriteFile(const std::filesystem::path& path, const Value& value) {
    return Files::WriteText(path, Dump(value));
}

Result<std::string> ReadFileText(const std::filesystem::path& path) {
    return Files::ReadText(path);
}

}  // namespace Engine::Json
