/*
 * Checks how TContainerListbox moves items between its container and its own list, by direct calls
 * and by synthetic mouse events. SetUp loads three items with their objects and records each
 * insertion through the handler, so that tests can compare the recorded calls with both lists.
 * Container indexes follow the sorted order, not the order of adding.
 */
#include "common/TestSupport.h"
#include "common/WidgetTestSupport.h"
#include "components/ContainerListbox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

namespace {

class ContainerListboxTest : public widgettest::WidgetTest {
protected:
    void SetUp() override
    {
        // Without animation, state and geometry can be checked right after an event.
        box.SetAnimated(false);
        box.resize(120, 100);
        TStrings items;
        items.Add("Throttle", &objects[0]);
        items.Add("brake", &objects[1]);
        items.Add("Dynamic", &objects[2]);
        box.SetContainerItems(items);
        box.SetOnInsertItem([this](TContainerListbox&, const std::string& item, void* object) {
            inserted.push_back(item);
            insertedObjects.push_back(object);
        });
    }

    std::vector<std::string> Container() const { return testsupport::Texts(box.ContainerItems()); }

    // Only the addresses matter, as identities of the items. Declared before box, so they outlive
    // it.
    int objects[3] = {};
    TContainerListbox box;
    std::vector<std::string> inserted;
    std::vector<void*> insertedObjects;
};

TEST_F(ContainerListboxTest, ContainerItemsAreSortedWithoutRegardToCase)
{
    // A plain byte comparison would put "brake" last, behind the capitals.
    EXPECT_EQ(Container(), (std::vector<std::string>{"brake", "Dynamic", "Throttle"}));
}

TEST_F(ContainerListboxTest, MovingTakesTheItemOutOfTheContainerAndDeletingPutsItBackInPlace)
{
    // Index 2 is "Throttle"; taking the last item leaves "brake" at 0 for the next call.
    box.InsertFromContainer(2);
    box.InsertFromContainer(0);
    EXPECT_EQ(inserted, (std::vector<std::string>{"Throttle", "brake"}));
    EXPECT_EQ(insertedObjects[0], &objects[0]);
    EXPECT_EQ(Container(), (std::vector<std::string>{"Dynamic"}));
    ASSERT_EQ(box.count(), 2);
    // The list itself is sorted too: "brake" comes first although it was inserted second.
    EXPECT_EQ(box.ItemText(0), "brake");
    EXPECT_EQ(box.ItemText(1), "Throttle");

    // "Throttle" returns behind "Dynamic", at container index 1, and brings its object along.
    EXPECT_EQ(box.DeleteItem(1), 1);
    EXPECT_EQ(Container(), (std::vector<std::string>{"Dynamic", "Throttle"}));
    EXPECT_EQ(box.ContainerItems().Objects(1), &objects[0]);
    EXPECT_EQ(box.DeleteItem(5), -1);
    EXPECT_EQ(box.DeleteItem(-1), -1);
}

TEST_F(ContainerListboxTest, AddingKeepsTheContainerAndDeletingForgetsTheItem)
{
    box.SetMovingStyle(msAdding);
    box.InsertFromContainer(1);
    EXPECT_EQ(Container().size(), 3u);
    EXPECT_EQ(box.count(), 1);
    // Here -1 goes with a deletion that did happen: the count falls to 0 and the container stays
    // as it was.
    EXPECT_EQ(box.DeleteItem(0), -1);
    EXPECT_EQ(box.count(), 0);
    EXPECT_EQ(Container().size(), 3u);
}

TEST_F(ContainerListboxTest, ClickOnTheGripSlidesTheListOutAndAnItemClickMovesIt)
{
    box.show();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), box.Grip()->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box.Grip(), &press);
    ASSERT_TRUE(box.DroppedDown());
    QListWidget* popup = box.ContainerList();
    EXPECT_EQ(popup->count(), 3);
    EXPECT_EQ(popup->size(), box.size());
    EXPECT_EQ(popup->geometry().left(), box.mapToGlobal(QPoint(0, 0)).x() + box.width());

    // Item rectangles are in viewport coordinates, so the events go to the viewport.
    const QRect first = popup->visualItemRect(popup->item(0));
    const QPointF at = first.center();
    QMouseEvent itemPress(QEvent::MouseButtonPress, at, popup->viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(popup->viewport(), &itemPress);
    // The press alone moves the item; the list closes only on the release.
    EXPECT_EQ(inserted, (std::vector<std::string>{"brake"}));
    EXPECT_EQ(popup->count(), 2);
    QMouseEvent release(QEvent::MouseButtonRelease, at, popup->viewport()->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(popup->viewport(), &release);
    EXPECT_FALSE(box.DroppedDown());
}

TEST_F(ContainerListboxTest, TheGripSitsOutsideTheClientArea)
{
    box.show();
    EXPECT_EQ(box.Grip()->width(), TContainerListbox::GripSize);
    // QRect::right() is left + width - 1, so the neighbouring pixel is one further.
    EXPECT_EQ(box.Grip()->geometry().left(), box.viewport()->geometry().right() + 1);
    box.SetGripPosition(gpBottom);
    EXPECT_EQ(box.Grip()->height(), TContainerListbox::GripSize);
    EXPECT_EQ(box.Grip()->geometry().top(), box.viewport()->geometry().bottom() + 1);
}

}  // namespace
