// Our own small "Do you like the game?" prompt with three buttons:
//   Rate  - opens the store page through the injected openLink (in the game
//           that goes through the parental gate), and never asks again;
//   Later - asks again after the "later" wait at the earliest;
//   Never - never asks again.
// Whether show() really shows is decided by RateConditions (sessions, custom
// events, days since the first run, the last answer, at most a few showings a
// year), which are kept in a small JSON file written atomically. A damaged file is
// copied aside and what can still be read of it kept (as the settings are); a
// file that is there but cannot be read is left as it is, the prompt then going
// by what this run counts.
//
// onClose runs exactly once for every show() call: when the dialog closes,
// whichever button, or at once (before show() returns) when the conditions
// say no. The caller then has one place to carry on from.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/content/text_table.h"
#include "platform/core/log.h"
#include "platform/rate/rate_conditions.h"
#include "platform/storage/atomic_file.h"
#include "platform/ui/overlay.h"

namespace pf {

struct RatePromptOptions {
    std::string packageId;                          // e.g. "com.studio.foodtruck"
    std::string conditionsPath;                     // empty: remember nothing between runs
    std::function<std::int64_t()> clock;            // Unix seconds; unset: the system clock
    std::function<void(std::string url)> openLink;  // the store page
    TextTable texts;                                // the question and the answers
    SmallFileReader read;                           // unset: readSmallFile
};

class RatePrompt : public Overlay {
public:
    static constexpr const char* kStoreUrlPrefix = "market://details?id=";
    static constexpr std::size_t kMaxFileBytes = 64 * 1024;

    // The prompt the game uses. Until install() it is an inert one that never
    // shows. Install at start-up, before anything keeps a reference.
    static RatePrompt& instance();
    static void install(std::unique_ptr<RatePrompt> prompt);
    static void reset();  // back to the inert one

    RatePrompt();  // inert: no package, no file, never shows
    RatePrompt(RatePromptOptions options, Log& log);

    // Once per app run, called by the engine.
    void startSession();
    // Something the player enjoyed (a finished order, ...).
    void incrementCustomEvent();
    // Returns whether the dialog is now up.
    bool show(std::function<void()> onClose = {});

    bool visible() const override { return showing_; }
    bool modal() const override { return showing_; }
    void draw(std::vector<OverlayBox>& out) const override;
    void press(int pressId) override;

private:
    enum Button { kRate, kLater, kNever };

    bool enabled() const { return !options_.packageId.empty(); }
    std::int64_t now() const;
    void load();
    void save();

    RatePromptOptions options_;
    Log* log_;
    RateConditions conditions_;
    bool leftAsItIs_ = false;  // the file could not be read, or copied aside before it is replaced
    bool showing_ = false;
    std::function<void()> onClose_;
};

}  // namespace pf
