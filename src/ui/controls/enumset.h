#pragma once

#include <initializer_list>

namespace gx::ui
{

// A set of enumeration values kept in the bits of Bits: member n is bit n, so that a set can be
// stored and compared as a plain integer.
template <typename E, typename Bits> class TGxEnumSet
{
public:
    constexpr TGxEnumSet() = default;
    constexpr TGxEnumSet(std::initializer_list<E> items)
    {
        for (E item : items)
            FBits = Bits(FBits | bit(item));
    }

    static constexpr TGxEnumSet fromBits(Bits bits)
    {
        TGxEnumSet set;
        set.FBits = bits;
        return set;
    }

    constexpr Bits bits() const { return FBits; }
    constexpr bool empty() const { return FBits == 0; }
    constexpr bool contains(E item) const { return (FBits & bit(item)) != 0; }
    constexpr TGxEnumSet with(E item) const { return fromBits(Bits(FBits | bit(item))); }
    constexpr TGxEnumSet without(E item) const { return fromBits(Bits(FBits & ~bit(item))); }

    friend constexpr bool operator==(TGxEnumSet a, TGxEnumSet b) { return a.FBits == b.FBits; }
    friend constexpr bool operator!=(TGxEnumSet a, TGxEnumSet b) { return a.FBits != b.FBits; }

private:
    static constexpr Bits bit(E item) { return Bits(Bits(1) << static_cast<unsigned>(item)); }

    Bits FBits = 0;
};

} // namespace gx::ui
