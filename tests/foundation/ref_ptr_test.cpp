/*
 * Counts live objects to check when a CRefObject dies and which CRefPtr operations add a
 * reference. A CLink can hold another CLink, so assignments from within a chain are covered too.
 */
#include "foundation/ref_ptr.h"

#include "foundation/ref_object.h"

#include <gtest/gtest.h>

namespace {

class CLink : public CRefObject {
public:
    explicit CLink(int& liveCount) : m_nLiveCount(liveCount) { ++m_nLiveCount; }
    ~CLink() override { --m_nLiveCount; }

    CRefPtr<CLink> m_pNext{};

private:
    // Refers to the test's own counter, which has to outlive the link.
    int& m_nLiveCount;
};

TEST(RefObject, DiesWithItsLastReference)
{
    int live = 0;
    auto* link = new CLink(live);
    // A new object starts with a count of 1, which belongs to its creator.
    EXPECT_EQ(link->AddRef(), 2);
    EXPECT_EQ(link->Release(), 1);
    EXPECT_EQ(live, 1);
    EXPECT_EQ(link->Release(), 0);
    EXPECT_EQ(live, 0);
}

TEST(RefPtr, SharingAddsAReferenceWhileAdoptingAndMovingDoNot)
{
    int live = 0;
    {
        auto first = MakeRef<CLink>(live);
        EXPECT_EQ(first->GetRefCount(), 1);

        // A raw pointer is shared here, not adopted as by Attach, so the count goes up.
        const CRefPtr<CLink> shared = first.Get();
        const CRefPtr<const CRefObject> base = first;
        EXPECT_EQ(first->GetRefCount(), 3);
        EXPECT_TRUE(base == shared && shared == first.Get() && shared != nullptr);

        const CRefPtr<CRefObject> moved = std::move(first);
        EXPECT_FALSE(first);
        EXPECT_EQ(moved->GetRefCount(), 3);
    }
    EXPECT_EQ(live, 0);
}

TEST(RefPtr, AssignmentTakesTheNewReferenceBeforeDroppingTheOld)
{
    int live = 0;
    auto head = MakeRef<CLink>(live);
    const auto& same = head;
    head = same;
    head = head.Get();
    EXPECT_EQ(head->GetRefCount(), 1);

    head->m_pNext = MakeRef<CLink>(live);
    head->m_pNext->m_pNext = MakeRef<CLink>(live);
    // The source is a member of the object that this assignment destroys, so the old reference
    // must go last. One of the three links dies.
    head = head->m_pNext;
    EXPECT_EQ(live, 2);
    head = std::move(head->m_pNext);
    EXPECT_EQ(live, 1);
}

TEST(RefPtr, AttachReleasesTheOldObjectAndAdoptsTheNew)
{
    int live = 0;
    CRefPtr<CLink> link;
    link.Attach(nullptr);
    link.Attach(new CLink(live)).Attach(new CLink(live));
    EXPECT_EQ(live, 1);
    link.Reset();
    EXPECT_EQ(live, 0);
    EXPECT_EQ(link.Get(), nullptr);
}

} // namespace
