/*
 * Stores properties in a vector whose vacant slots are reused, so a place serves as a handle until
 * its property is removed. Up to eight slots are searched by walking; the ninth brings an index of
 * names and a list of vacancies, which then stay. Serials mark vacant slots and record age, which
 * places cannot do once slots are reused.
 */
#include "ztcore/objects/OwnProperties.h"

#include <algorithm>

namespace ZtCore {

namespace {

constexpr std::size_t kMostWithoutIndex = 8;

} // namespace

std::optional<std::size_t> OwnProperties::find(const String& name) const
{
    if (mIndex) {
        const auto found = mIndex->places.find(name);
        return found != mIndex->places.end() ? std::optional(found->second) : std::nullopt;
    }
    for (std::size_t place = 0; place < mProperties.size(); ++place) {
        // A vacant slot has an empty name, so without the serial test a search for the empty name
        // could find it.
        if (mProperties[place].serial != kVacant && mProperties[place].name == name)
            return place;
    }
    return std::nullopt;
}

std::size_t OwnProperties::add(const String& name)
{
    const std::size_t place = claimPlace();
    // The increment comes first, so the first serial is 1 and never kVacant.
    mProperties[place] = {name, {}, ++mLastSerial};
    if (mIndex) {
        mIndex->places.emplace(name, place);
    } else if (mProperties.size() > kMostWithoutIndex) {
        // No slot is vacant at this point, because claimPlace() grows the vector only when it
        // finds none. Every slot can therefore be indexed, and the list of vacancies starts empty.
        mIndex = std::make_unique<Index>();
        for (std::size_t each = 0; each < mProperties.size(); ++each)
            mIndex->places.emplace(mProperties[each].name, each);
    }
    return place;
}

std::size_t OwnProperties::claimPlace()
{
    std::size_t place = mProperties.size();
    if (!mIndex) {
        // Without a vacancy the search ends at size(), which makes the vector grow below. Growing
        // can move the values, so a pointer from getValue() must not be kept across add().
        place = std::ranges::find(mProperties, kVacant, &Property::serial) - mProperties.begin();
    } else if (!mIndex->vacancies.empty()) {
        place = mIndex->vacancies.back();
        mIndex->vacancies.pop_back();
    }
    if (place == mProperties.size())
        mProperties.emplace_back();
    return place;
}

Variant OwnProperties::remove(std::size_t place)
{
    if (mIndex) {
        mIndex->vacancies.push_back(place);
        // The name is read from the slot, so this has to happen before the slot is emptied.
        mIndex->places.erase(mProperties[place].name);
    }
    return std::exchange(mProperties[place], {}).value;
}

Variant* OwnProperties::getValue(std::size_t place)
{
    return place < mProperties.size() && mProperties[place].serial != kVacant ? &mProperties[place].value
                                                                              : nullptr;
}

String OwnProperties::getName(std::size_t place) const
{
    return place < mProperties.size() ? mProperties[place].name : String();
}

std::vector<String> OwnProperties::getNames() const
{
    std::vector<const Property*> byAge;
    for (const Property& property : mProperties) {
        if (property.serial != kVacant)
            byAge.push_back(&property);
    }
    // After adding a, b and c, removing a and adding d, d sits at place 0 with serial 4, yet the
    // names come out as b, c, d.
    std::ranges::sort(byAge, {}, &Property::serial);

    std::vector<String> names;
    names.reserve(byAge.size());
    for (const Property* property : byAge)
        names.push_back(property->name);
    return names;
}

void OwnProperties::visitReferences(ReferenceVisitor& visitor) const
{
    for (const Property& property : mProperties)
        visitor.holds(property.value);
}

} // namespace ZtCore
