/*
 * Checks the editor's own versions of standard controls. Each carries an id, set as a Qt property
 * and read back by sending it a message, so code that holds only a message target can learn which
 * parameter a control stands for. The check box and the radio group are also tested for their
 * states and click reports.
 */
#include "editor-controls/CRVControls.h"
#include "editor-controls/CRVUpDown.h"

#include "common/WidgetTestSupport.h"

#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(CRVControls, EveryControlAnswersItsPackedIdProperty)
{
    std::vector<std::unique_ptr<QWidget>> controls;
    controls.emplace_back(new TCRVCheckBox);
    controls.emplace_back(new TCRVRadioGroup);
    controls.emplace_back(new TCRVMemo);
    controls.emplace_back(new TCRVUpDown);
    for (const auto& control : controls) {
        // The list holds plain widgets, so this is a cast across to the second base class and
        // gives null for a control that cannot receive messages.
        auto* target = dynamic_cast<TMessageTarget*>(control.get());
        ASSERT_NE(target, nullptr) << control->metaObject()->className();
        EXPECT_EQ(SendMessage(target, WMGetSimID), 0) << "no id by default";
        // setProperty returns true only for a declared property; a misspelt name would merely
        // create a dynamic one and return false. The second part of the id goes into the high
        // word: 1 * 65536 + 345 = 65881.
        ASSERT_TRUE(control->setProperty("ID", PackID(345, 1))) << control->metaObject()->className();
        EXPECT_EQ(SendMessage(target, WMGetSimID), 65881) << control->metaObject()->className();
        EXPECT_EQ(SendMessage(target, WMGetSimID + 1), 0);
    }
}

TEST(CRVCheckBox, UnusedShowsGrayed)
{
    TCRVCheckBox box("Anti-slip");
    box.SetCheck(true, true);
    EXPECT_EQ(box.checkState(), Qt::Checked);
    box.SetCheck(true, false);
    // The second argument tells whether the value is in use; a checked but unused box shows the
    // third state instead of its tick.
    EXPECT_EQ(box.checkState(), Qt::PartiallyChecked);
    box.SetCheck(false, true);
    EXPECT_EQ(box.checkState(), Qt::Unchecked);
}

TEST(CRVRadioGroup, IsAThemedRadioGroupWithAnId)
{
    TCRVRadioGroup group("Typ");
    group.SetItems({"Lokomotiva", "Nákladní vúz", "Osobní vůz", "Tendr"});
    group.setProperty("ID", 2015);
    std::vector<int> clicked;
    // Stores the index as the handler sees it, which proves that the selection has already moved
    // when the report comes, and that one click reports once.
    group.SetOnClick([&](TXPRadioGroup& sender) { clicked.push_back(sender.ItemIndex()); });
    group.Button(3)->click();
    EXPECT_EQ(clicked, std::vector<int>{3});
    EXPECT_EQ(SendMessage(&group, WMGetSimID), 2015);
}

} // namespace
