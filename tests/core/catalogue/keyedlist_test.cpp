/*
 * Drives KeyedList through sequences of Add calls and checks the order it keeps, its lookups, its
 * error texts and who owns each object. Each object records its position in the sequence, so a
 * list can be compared with a plain vector of positions. A shared count of live objects has to
 * match the keys while the list and the refused objects exist, and fall to zero once both are
 * gone. A second test, with text keys, covers sorted snapshots.
 */
#include "core/catalogue/keyedlist.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace gx;

namespace
{

// Counts its constructions and destructions, so that a lost or twice-freed object shows.
struct Counted {
    // Shared by the whole process, so a test that checks it relies on earlier tests having brought
    // it back to zero.
    static int alive;
    int key;
    int added; // position in the sequence of Add calls
    Counted(int k, int a) : key(k), added(a) { ++alive; }
    ~Counted() { --alive; }
};
int Counted::alive = 0;

using List = KeyedList<int, Counted>;

std::vector<int> addedOrder(const List &list)
{
    std::vector<int> order;
    for (const auto &item : list)
        order.push_back(item->added);
    return order;
}

struct AddCase {
    const char *name;
    std::vector<int> keys;    // added in this order
    std::vector<int> kept;    // positions in `keys` that the list holds, in its order
    std::vector<int> refused; // positions refused as duplicates
};

const AddCase AddCases[] = {
    {"empty", {}, {}, {}},
    {"keys_out_of_order", {30, 10, 20}, {0, 1, 2}, {}},
    {"zero_and_negative_keys", {0, -1, 7}, {0, 1, 2}, {}},
    {"duplicate_keeps_the_first", {5, 7, 5, 9, 7}, {0, 1, 3}, {2, 4}},
};

class KeyedListAdd : public ::testing::TestWithParam<AddCase>
{
};

// With keys 5, 7, 5, 9, 7, positions 2 and 4 throw and move to `refused`. Positions 0, 1 and 3
// stay in the list, and all five objects are still alive.
TEST_P(KeyedListAdd, KeepsAddingOrderRefusesDuplicatesAndFreesEachObjectOnce)
{
    const AddCase &c = GetParam();
    {
        // The list and the refused objects live in this inner block, so both are destroyed before
        // the count is compared with zero.
        List list("la liste d'essai");
        std::vector<std::unique_ptr<Counted>> refused;
        for (int i = 0; i < static_cast<int>(c.keys.size()); ++i) {
            auto item = std::make_unique<Counted>(c.keys[i], i);
            // Taken before the move, because `item` is empty after a successful Add.
            const Counted *raw = item.get();
            try {
                // std::move is only a cast. If Add took its parameter by value, `item` would be
                // emptied before the duplicate check and the ASSERT_NE below would fail.
                EXPECT_EQ(&list.Add(c.keys[i], std::move(item)), raw);
                EXPECT_EQ(item, nullptr);
            } catch (const std::runtime_error &e) {
                EXPECT_EQ(e.what(), "Clé en double dans la liste d'essai : " + std::to_string(c.keys[i]));
                // A refused object stays with the caller, untouched.
                ASSERT_NE(item, nullptr);
                EXPECT_EQ(item->added, i);
                refused.push_back(std::move(item));
            }
        }
        EXPECT_EQ(addedOrder(list), c.kept);
        // Fatal on mismatch, since the loop below uses the list's positions as indexes into
        // c.kept.
        ASSERT_EQ(list.Count(), static_cast<int>(c.kept.size()));
        std::vector<int> refusedOrder;
        for (const auto &item : refused)
            refusedOrder.push_back(item->added);
        EXPECT_EQ(refusedOrder, c.refused);

        for (int i = 0; i < list.Count(); ++i) {
            const Counted &stored = list.At(i);
            EXPECT_EQ(stored.added, c.kept[i]);
            EXPECT_EQ(list.Find(stored.key), &stored);
            EXPECT_EQ(&list.Get(stored.key), &stored);
            EXPECT_TRUE(list.Contains(stored.key));
        }
        // No case uses 99 as a key.
        EXPECT_EQ(list.Find(99), nullptr);
        EXPECT_FALSE(list.Contains(99));
        try {
            list.Get(99);
            ADD_FAILURE() << "missing key found";
        } catch (const std::out_of_range &e) {
            EXPECT_STREQ(e.what(), "Clé introuvable dans la liste d'essai : 99");
        }
        // Valid positions end at Count() - 1, so for the empty case even At(0) throws.
        EXPECT_THROW(list.At(list.Count()), std::out_of_range);
        EXPECT_THROW(list.At(-1), std::out_of_range);
        EXPECT_EQ(Counted::alive, static_cast<int>(c.keys.size()));
    }
    EXPECT_EQ(Counted::alive, 0);
}

// Failure messages name the case.
void PrintTo(const AddCase &c, std::ostream *os)
{
    *os << c.name;
}

INSTANTIATE_TEST_SUITE_P(Sequences, KeyedListAdd, ::testing::ValuesIn(AddCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(KeyedList, SortedSnapshotsKeepAddingOrderForTiesAndIgnoreLaterAdds)
{
    KeyedList<QString, Counted> list("la liste d'essai");
    // Keys out of text order, sort keys with ties: a key-ordered store would give 2, 0, 3, 1.
    const std::pair<const char *, int> rows[] = {{"b", 2}, {"d", 1}, {"a", 2}, {"c", 1}};
    for (int i = 0; i < 4; ++i)
        list.Add(QString::fromLatin1(rows[i].first), std::make_unique<Counted>(rows[i].second, i));
    const auto byKey = [](const Counted &a, const Counted &b) { return a.key < b.key; };
    // Sort keys 2, 1, 2, 1 at positions 0 to 3 give 1, 3, 0, 2. The object added next has sort key
    // 0 and would come first if the result followed the list.
    const std::vector<const Counted *> sorted = list.Sorted<const Counted *>(byKey);
    list.Add(QStringLiteral("e"), std::make_unique<Counted>(0, 4));

    std::vector<int> order;
    for (const Counted *item : sorted)
        order.push_back(item->added);
    EXPECT_EQ(order, (std::vector<int>{1, 3, 0, 2}));
    order.clear();
    for (const Counted *item : list.Values())
        order.push_back(item->added);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(list.Find(QStringLiteral("a"))->added, 2);
}

} // namespace
