// The notice that progress is not being saved: a small label over the foot of
// every screen that takes no touches, so play goes on beneath it.

#include <algorithm>
#include <iterator>

#include "core/GameMain.h"

namespace core {
namespace {

using Problem = platform::KeyValueStore::Problem;

struct NoticeText {
    Problem problem;
    const char* text;
};
constexpr NoticeText kNoticeTexts[] = {
    {Problem::CommitFailed, "Your progress could not be saved"},
    {Problem::OpenElsewhere, "The game is open twice: progress here is not saved"},
    {Problem::Unreadable, "Your saved game cannot be read: progress is not saved"},
};

}  // namespace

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
    const auto text = std::find_if(std::begin(kNoticeTexts), std::end(kNoticeTexts),
                                   [problem](const NoticeText& t) { return t.problem == problem; });
    notice->get("message").setText(text == std::end(kNoticeTexts) ? "" : text->text);
    notice->bringToFront();
    notice->setVisible(true);
}

}  // namespace core
