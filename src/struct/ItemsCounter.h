#pragma once
// ItemsCounter: the counts of one collection, worked out anew on every read from the
// current catalogue root and its saved data. Coins pictures are counted in neither sum.

#include <cstdint>

namespace Vellumink::Struct {

class ItemsCounter {
public:
    explicit ItemsCounter(std::int32_t categoryId) : _categoryId(categoryId) {}

    std::int32_t categoryId() const { return _categoryId; }
    int freeAll() const;
    int adsAll() const;
    int subAll() const;
    int all() const { return freeAll() + adsAll() + subAll(); }
    int freeFinished() const;
    int adsFinished() const;
    int subFinished() const;
    int allFinished() const { return freeFinished() + adsFinished() + subFinished(); }

private:
    std::int32_t _categoryId;
};

}  // namespace Vellumink::Struct
