// Handles name an object or component by identity: they resolve while it lives and to nothing
// once it is gone, whatever is made at its address afterwards.

#include "view/button.hpp"
#include "view/handle.hpp"
#include "view/object.hpp"
#include "view/text.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <new>

namespace ww::view {
namespace {

TEST(Handle, ResolvesWhileTheObjectLivesAndToNothingOnceItIsRemoved) {
    Object root("Root");
    Object& child = root.AddChild("Child");
    const Handle<Object> held = child;
    EXPECT_EQ(held.Get(), &child);
    EXPECT_TRUE(held);
    root.RemoveChild(child);
    EXPECT_EQ(held.Get(), nullptr);
    EXPECT_FALSE(held);
    EXPECT_TRUE(held.IsSet());
}

TEST(Handle, AnEmptyHandleNamesNothing) {
    const Handle<Object> none;
    const Handle<Object> fromNull = static_cast<Object*>(nullptr);
    EXPECT_EQ(none.Get(), nullptr);
    EXPECT_FALSE(none.IsSet());
    EXPECT_EQ(fromNull.Get(), nullptr);
    EXPECT_EQ(none, fromNull);
}

// The same storage used twice: the second object has the first one's address (and most likely
// its slot), yet the first one's handle must not reach it.
TEST(Handle, AnObjectMadeAtAFreedAddressIsNotTheOneHeld) {
    alignas(Object) unsigned char storage[sizeof(Object)];
    Object* first = new (storage) Object("First");
    const Handle<Object> heldFirst = *first;
    first->~Object();
    Object* second = new (storage) Object("Second");
    ASSERT_EQ(static_cast<void*>(first), static_cast<void*>(second));
    EXPECT_EQ(heldFirst.Get(), nullptr);
    const Handle<Object> heldSecond = *second;
    EXPECT_EQ(heldSecond.Get(), second);
    EXPECT_FALSE(heldFirst == heldSecond);
    second->~Object();
    EXPECT_EQ(heldSecond.Get(), nullptr);
}

TEST(Handle, AComponentRemovedFromALivingObjectResolvesToNothing) {
    Object o("Label");
    Text& text = o.Add<Text>();
    const Handle<Text> held = text;
    EXPECT_EQ(held.Get(), &text);
    ASSERT_TRUE(o.Remove<Text>());
    EXPECT_EQ(held.Get(), nullptr);
    EXPECT_EQ(Handle<Object>(o).Get(), &o);
}

TEST(Handle, ACopyHasAnIdentityOfItsOwn) {
    Object original("Row");
    original.Add<Button>();
    original.AddChild("Label");
    const Handle<Object> heldOriginal = original;
    const Handle<Button> heldButton = *original.Get<Button>();
    {
        std::unique_ptr<Object> copy = original.DeepCopy();
        EXPECT_FALSE(Handle<Object>(*copy) == heldOriginal);
        EXPECT_FALSE(Handle<Button>(*copy->Get<Button>()) == heldButton);
        EXPECT_FALSE(Handle<Object>(*copy->ChildAt(0)) == Handle<Object>(*original.ChildAt(0)));
    }
    // The copy's end leaves the original's handles alone.
    EXPECT_EQ(heldOriginal.Get(), &original);
    EXPECT_EQ(heldButton.Get(), original.Get<Button>());
}

} // namespace
} // namespace ww::view
