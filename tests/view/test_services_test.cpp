#include "view/test_services.hpp"

#include <gtest/gtest.h>
#include <set>

namespace ww::view {
namespace {

TEST(SeededRandom, SameSeedSameDrawsAndDrawsStayInRange) {
    SeededRandom a(42), b(42), c(43);
    std::vector<int> fromA, fromB, fromC;
    for (int i = 0; i < 50; ++i) {
        fromA.push_back(a.Range(1000));
        fromB.push_back(b.Range(1000));
        fromC.push_back(c.Range(1000));
    }
    // The generators are drawn from in turn, so equal sequences also show that each keeps its own
    // state.
    EXPECT_EQ(fromA, fromB);
    EXPECT_NE(fromA, fromC);

    std::set<int> seen;
    // With 2000 draws over seven values, a missing one would mean that the range is not fully
    // covered. Value is drawn in between, so both kinds of draw share one sequence here.
    for (int i = 0; i < 2000; ++i) {
        const int r = a.Range(7);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 7);
        seen.insert(r);
        const float v = a.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
    }
    EXPECT_EQ(seen.size(), 7u);
    // A bound of zero or less has no valid draw and gives 0 instead of failing, just as a bound of
    // 1 can only give 0.
    EXPECT_EQ(a.Range(0), 0);
    EXPECT_EQ(a.Range(-3), 0);
    EXPECT_EQ(a.Range(1), 0);

    // Seeding again restarts the sequence however many draws came before, so the first number
    // matches b's first.
    a.Seed(42);
    EXPECT_EQ(a.Range(1000), fromB[0]);
}

TEST(FakeServices, AnswersGoToThePendingCallOnce) {
    FakeAdverts adverts;
    EXPECT_FALSE(adverts.Answer(AdResult::Finished));
    std::vector<AdResult> results;
    adverts.Show("promo", [&](AdResult r) { results.push_back(r); });
    EXPECT_TRUE(adverts.Pending());
    EXPECT_TRUE(adverts.Answer(AdResult::Skipped));
    // The first answer used up the call, so the second is refused and the callback does not run
    // again.
    EXPECT_FALSE(adverts.Answer(AdResult::Finished));
    EXPECT_EQ(results, std::vector<AdResult>{AdResult::Skipped});
    EXPECT_EQ(adverts.shown, std::vector<std::string>{"promo"});

    FakePurchases purchases;
    std::string delivered;
    PurchaseFailure failure = PurchaseFailure::None;
    // Both callbacks write to the same locals, so each step below sees the latest outcome; a
    // failure is marked by its prefix.
    auto buy = [&](const std::string& id) {
        purchases.Buy(
            id, [&](const std::string& p) { delivered = p; },
            [&](const std::string& p, PurchaseFailure f) {
                delivered = "failed " + p;
                failure = f;
            });
    };
    buy("coins_5000");
    EXPECT_EQ(purchases.PendingProduct(), "coins_5000");
    EXPECT_TRUE(purchases.Deliver());
    EXPECT_EQ(delivered, "coins_5000");
    EXPECT_FALSE(purchases.Deliver());
    EXPECT_FALSE(purchases.Fail(PurchaseFailure::Unknown));
    buy("coins_100");
    EXPECT_TRUE(purchases.Fail(PurchaseFailure::UserCancelled));
    EXPECT_EQ(delivered, "failed coins_100");
    EXPECT_EQ(failure, PurchaseFailure::UserCancelled);
    EXPECT_FALSE(purchases.Pending());
    // The store may hand over another product than the one asked for.
    buy("coins_5000");
    EXPECT_TRUE(purchases.Deliver("coins_unknown"));
    EXPECT_EQ(delivered, "coins_unknown");
}

TEST(FakePurchases, AFailedSetUpIsReportedAndRepeatsUntilLifted) {
    FakePurchases purchases;
    std::vector<std::string> reasons;
    purchases.SetSetupFailedHandler([&](const std::string& reason) { reasons.push_back(reason); });
    purchases.Initialize({"a"});
    EXPECT_TRUE(purchases.IsInitialized());
    // The failure takes effect at once: it reports its reason and withdraws the earlier success.
    // It also stays in setupFailure, so the next Initialize reports the same reason again, giving
    // two entries.
    purchases.FailSetup("NoProductsAvailable");
    EXPECT_FALSE(purchases.IsInitialized());
    purchases.Initialize({"a"});
    EXPECT_FALSE(purchases.IsInitialized());
    EXPECT_EQ(reasons, (std::vector<std::string>{"NoProductsAvailable", "NoProductsAvailable"}));
    purchases.setupFailure.reset();
    purchases.Initialize({"a"});
    EXPECT_TRUE(purchases.IsInitialized());
}

TEST(MemoryFileStore, FailingWritesChangeNothing) {
    MemoryFileStore store;
    ASSERT_TRUE(store.Write("wldw.wnd", {1, 2}));
    store.failWrites = true;
    std::string error;
    EXPECT_FALSE(store.Write("wldw.wnd", {3}, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(store.Read("wldw.wnd"), (std::vector<uint8_t>{1, 2}));
    // The refused write is counted too: one success and one failure make 2.
    EXPECT_EQ(store.writeCount, 2);
    // Copying counts as writing, so the same switch stops it and no target appears.
    EXPECT_FALSE(store.Copy("wldw.wnd", "backup"));
    EXPECT_FALSE(store.Exists("backup"));
}

} // namespace
} // namespace ww::view
