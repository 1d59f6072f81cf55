#include "editor-controls/CRVControls.h"
#include "editor-controls/CRVUpDown.h"

#include "../components/WidgetTestSupport.h"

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
        auto* target = dynamic_cast<TMessageTarget*>(control.get());
        ASSERT_NE(target, nullptr) << control->metaObject()->className();
        EXPECT_EQ(SendMessage(target, WMGetSimID), 0) << "no id by default";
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
    EXPECT_EQ(box.checkState(), Qt::PartiallyChecked);
    box.SetCheck(false, true);
    EXPECT_EQ(box.checkState(), Qt::Unchecked);
}

TEST(CRVRadioGroup, ChoiceByIndexAndByClick)
{
    TCRVRadioGroup group;
    group.SetColumns(2);
    group.SetItems({"Lokomotiva", "Nákladní vúz", "Osobní vůz", "Tendr"});
    EXPECT_EQ(group.ItemIndex(), -1);
    std::vector<int> reported;
    QObject::connect(&group, &TCRVRadioGroup::ItemIndexChanged, [&](int index) { reported.push_back(index); });

    group.SetItemIndex(2);
    EXPECT_TRUE(group.Button(2)->isChecked());
    group.Button(0)->click();
    EXPECT_EQ(group.ItemIndex(), 0);
    EXPECT_FALSE(group.Button(2)->isChecked());
    group.SetItemIndex(7);
    EXPECT_EQ(group.ItemIndex(), -1);
    EXPECT_FALSE(group.Button(0)->isChecked());
    EXPECT_EQ(reported, (std::vector<int>{2, 0, -1}));
}

} // namespace
