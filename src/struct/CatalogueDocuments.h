#pragma once
// The two catalogue documents as read: the tags document (root "tags", one "tag" per
// category) and the data document (root "data", one "picture" per picture). Reading never
// leaves half a document: a text that is not well-formed, or has the wrong root, fails as a
// whole with a message naming the file and the place.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Result.h"
#include "src/struct/Item.h"

namespace Vellumink::Struct {

namespace Tags {

struct Tag {
    std::string en;
    std::string ru;
    std::string es;
    std::string pt;
    std::int32_t categoryId = 0;
    bool isMain = false;
    bool isEvent = false;
    std::string startDate;
    std::string endDate;
    std::string title;
};

struct Tags {
    std::vector<Tag> tag;
};

}  // namespace Tags

namespace Data {

struct Data {
    std::vector<std::shared_ptr<XmlItem>> items;
};

}  // namespace Data

// Reads the tags document.
Engine::Result<Tags::Tags> ReadTagsDocument(std::string_view text, std::string_view origin);
// Reads the data document. A picture whose name cannot become a path (utils/SafeName.h) is
// dropped with a warning naming it; the rest is read as usual.
Engine::Result<Data::Data> ReadDataDocument(std::string_view text, std::string_view origin);

std::string WriteTagsDocument(const Tags::Tags& tags);
std::string WriteDataDocument(const Data::Data& data);

// The caption of a category in a language: "ru", "en", "pt", "es"; any other code gives en.
const std::string& CaptionFor(const Tags::Tag& tag, std::string_view languageCode);

}  // namespace Vellumink::Struct
