// The notice that progress is not being saved: a slim label at the foot of every
// screen, between the day's two stands, where no screen shows a text or a button. It
// takes no touches, so play goes on beneath it.

#include "core/SaveNotice.h"

#include <algorithm>

#include "core/GameMain.h"

namespace core {
namespace {

using Problem = platform::KeyValueStore::Problem;

constexpr SaveNoticeText kNoticeTexts[] = {
    {Problem::CommitFailed, "Progress is not being saved"},
    {Problem::OpenElsewhere, "Open elsewhere: not saving here"},
    {Problem::Unreadable, "Save unreadable: not saving"},
};

}  // namespace

std::span<const SaveNoticeText> saveNoticeTexts() {
    return kNoticeTexts;
}

void GameMain::updateSaveNotice() {
    // A commit that the app could not make last fails as surely as one the store refused.
    const Problem problem =
        so->problem() == Problem::None && !app.savesKept() ? Problem::CommitFailed : so->problem();
    platform::DisplayItem* notice = root().find("saveNotice");
    if (problem == Problem::None) {
        if (notice) notice->setVisible(false);
        return;
    }
    if (!notice) {
        platform::ItemPtr made = layout_.instantiate("saveNotice");
        root().addChild(made);
        notice = made.get();
    }
    const auto text =
        std::find_if(std::begin(kNoticeTexts), std::end(kNoticeTexts),
                     [problem](const SaveNoticeText& t) { return t.problem == problem; });
    notice->get("message").setText(text == std::end(kNoticeTexts) ? "" : text->text);
    notice->bringToFront();
    notice->setVisible(true);
}

}  // namespace core
