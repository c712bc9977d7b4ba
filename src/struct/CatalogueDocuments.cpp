/*
 * Converts the tag and picture catalogues between XML text and the structures the application
 * works with. Each reader parses the text, walks the children of the root and copies attributes
 * into fields, passing over elements it does not know. The writers build the same layout from the
 * structures, so reader and writer have to agree on each attribute name. Text that cannot be
 * parsed gives a failed result, while a picture with an unusable name is left out and the rest is
 * kept.
 */
#include "src/struct/CatalogueDocuments.h"

#include <cstring>

#include "engine/core/Log.h"
#include "engine/storage/Xml.h"
#include "src/base/SafeName.h"

namespace Vellumink::Struct {

namespace Xml = Engine::Xml;

namespace {

// Elements are matched by exact name, as the documents carry no namespace.
bool Named(const pugi::xml_node& n, const char* name) {
    // The node type is checked as well because processing instructions also have names. The
    // comparison needs no null check, since pugixml returns an empty string for a node without a
    // name.
    return n.type() == pugi::node_element && std::strcmp(n.name(), name) == 0;
}

// Prepares a name from the document for a log line. Control characters become question marks so
// they cannot break the line, and a name of 70 bytes is cut to 64 followed by three dots. The cast
// to unsigned keeps bytes from 0x80 up, as in UTF-8 text, from comparing as negative and being
// replaced.
std::string Printable(std::string_view name) {
    std::string out;
    for (char c : name.substr(0, 64)) {
        out += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
    }
    return name.size() > 64 ? out + "..." : out;
}

}  // namespace

Engine::Result<Tags::Tags> ReadTagsDocument(std::string_view text, std::string_view origin) {
    auto doc = Xml::Parse(text, origin, "tags");
    if (!doc)
        return Engine::Result<Tags::Tags>::Fail(doc.error);
    Tags::Tags out;
    for (pugi::xml_node n : doc.value->document_element().children()) {
        if (!Named(n, "tag"))
            continue;
        Tags::Tag t;
        t.en = Xml::Text(n, "en");
        t.ru = Xml::Text(n, "ru");
        t.es = Xml::Text(n, "es");
        t.pt = Xml::Text(n, "pt");
        t.categoryId = Xml::Int(n, "categoryId");
        t.isMain = Xml::Bool(n, "main");
        t.isEvent = Xml::Bool(n, "event");
        t.startDate = Xml::Text(n, "start_date");
        t.endDate = Xml::Text(n, "end_date");
        // The title is the text inside the element, while the other fields are attributes.
        t.title = Xml::ElementText(n);
        out.tag.push_back(std::move(t));
    }
    return Engine::Result<Tags::Tags>::Ok(std::move(out));
}

Engine::Result<Data::Data> ReadDataDocument(std::string_view text, std::string_view origin) {
    auto doc = Xml::Parse(text, origin, "data");
    if (!doc)
        return Engine::Result<Data::Data>::Fail(doc.error);
    Data::Data out;
    int dropped = 0;
    for (pugi::xml_node n : doc.value->document_element().children()) {
        if (!Named(n, "picture"))
            continue;
        auto item = std::make_shared<XmlItem>();
        item->itemName = Xml::Text(n, "name");
        // The name is checked before anything else is read, so a picture that fails never reaches
        // the result. The loop then goes on with the next one.
        if (!Utils::IsSafePathName(item->itemName)) {
            // The counter rises for each dropped picture but only the first 20 are logged one by
            // one. With 25 dropped there are 20 warnings and then a total of 25; with exactly 20
            // there is no total.
            if (++dropped <= 20) {
                Engine::Log::Warning("{}: picture '{}' (offset {}) dropped: its name cannot be a file name",
                                     origin, Printable(item->itemName), n.offset_debug());
            }
            continue;
        }
        item->categoryId = Xml::Int(n, "category");
        item->typeStr = Xml::Text(n, "type");
        item->price = Xml::Int(n, "price");
        item->isOnline = Xml::Bool(n, "online");
        item->offset = Xml::Float(n, "offset");
        item->backIsImage = Xml::Bool(n, "back");
        item->rasterBack = Xml::Bool(n, "raster_back");
        item->rasterFront = Xml::Bool(n, "raster_front");
        item->backColorStr = Xml::Text(n, "color32");
        item->isNew = Xml::Bool(n, "new");
        item->isSpecial = Xml::Bool(n, "special");
        for (pugi::xml_node tags : n.children()) {
            if (!Named(tags, "tags"))
                continue;
            for (pugi::xml_node tag : tags.children()) {
                if (!Named(tag, "tag"))
                    continue;
                // Tags are added in document order. The order attribute is stored with each tag
                // and not used for sorting here.
                item->tags.tag.emplace_back(Xml::Text(tag, "name"), Xml::Int(tag, "order"));
            }
            break;  // one tag list per picture
        }
        out.items.push_back(std::move(item));
    }
    if (dropped > 20)
        Engine::Log::Warning("{}: {} pictures dropped in all", origin, dropped);
    return Engine::Result<Data::Data>::Ok(std::move(out));
}

// The attribute names must match those in ReadTagsDocument, for example "main" for isMain.
// Renaming one on this side alone would lose that value when the text is read back.
std::string WriteTagsDocument(const Tags::Tags& tags) {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("tags");
    for (const auto& t : tags.tag) {
        pugi::xml_node n = root.append_child("tag");
        Xml::SetText(n, "en", t.en);
        Xml::SetText(n, "ru", t.ru);
        Xml::SetText(n, "es", t.es);
        Xml::SetText(n, "pt", t.pt);
        Xml::SetInt(n, "categoryId", t.categoryId);
        Xml::SetBool(n, "main", t.isMain);
        Xml::SetBool(n, "event", t.isEvent);
        Xml::SetText(n, "start_date", t.startDate);
        Xml::SetText(n, "end_date", t.endDate);
        // The title is written as the element's text, which is where the reader looks for it.
        n.text().set(t.title.c_str());
    }
    return Xml::ToText(doc);
}

std::string WriteDataDocument(const Data::Data& data) {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("data");
    // The list holds pointers, and an empty one is skipped without leaving an element behind.
    for (const auto& item : data.items) {
        if (!item)
            continue;
        pugi::xml_node n = root.append_child("picture");
        Xml::SetText(n, "name", item->itemName);
        Xml::SetInt(n, "category", item->categoryId);
        Xml::SetText(n, "type", item->typeStr);
        Xml::SetInt(n, "price", item->price);
        Xml::SetBool(n, "online", item->isOnline);
        Xml::SetFloat(n, "offset", item->offset);
        Xml::SetBool(n, "back", item->backIsImage);
        Xml::SetBool(n, "raster_back", item->rasterBack);
        Xml::SetBool(n, "raster_front", item->rasterFront);
        Xml::SetText(n, "color32", item->backColorStr);
        Xml::SetBool(n, "new", item->isNew);
        Xml::SetBool(n, "special", item->isSpecial);
        // The element is written even when a picture has no tags, and it reads back as an empty
        // list.
        pugi::xml_node tags = n.append_child("tags");
        for (const auto& tag : item->tags.tag) {
            pugi::xml_node t = tags.append_child("tag");
            Xml::SetText(t, "name", tag.name);
            Xml::SetInt(t, "order", tag.order);
        }
    }
    return Xml::ToText(doc);
}

// Codes are compared exactly, so anything other than "ru", "pt" or "es", including a form such as
// "pt-BR", gives the English caption. A caption that is empty is returned as it is. The result
// refers to a string inside the tag and is valid only as long as that tag lives.
const std::string& CaptionFor(const Tags::Tag& tag, std::string_view languageCode) {
    if (languageCode == "ru")
        return tag.ru;
    if (languageCode == "pt")
        return tag.pt;
    if (languageCode == "es")
        return tag.es;
    return tag.en;
}

}  // namespace Vellumink::Struct
