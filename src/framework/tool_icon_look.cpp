#include "framework/tool_icon_look.h"

#include "platform/content/field_codec.h"
#include "platform/scene/registry.h"
#include "platform/ui/ui.h"

namespace ft {

void ToolIconLook::awake() {
    // The colours are collected before the first update(), which already tints the pictures.
    pictures_.collect(object(), tick);
    update();
}

void ToolIconLook::onEnable() { update(); }

ToolIconLook::State ToolIconLook::state() const {
    const auto* button = object().get<pf::Button>();
    // Done is tested first, so a button that is not interactable shows as done even if its picture
    // takes no pointer. An icon with neither component counts as live.
    if (button && !button->interactable) return State::Done;
    const auto* icon = object().get<pf::Image>();
    if (icon && !icon->raycastTarget) return State::NotYet;
    return State::Live;
}

void ToolIconLook::update() {
    const State now = state();
    // applied_ forces the first pass: shown_ starts as Live, so a live icon would otherwise never
    // get its tick hidden.
    if (!applied_ || now != shown_) apply(now);
}

void ToolIconLook::apply(State state) {
    applied_ = true;
    shown_ = state;
    if (tick) tick->setActive(state == State::Done);
    switch (state) {
        case State::Live: pictures_.apply(pf::Color::white()); break;
        case State::NotYet: pictures_.apply(notYetTint); break;
        case State::Done: pictures_.apply(doneTint); break;
    }
}

void ToolIconLook::describe(pf::Registry& registry) {
    registry.component<ToolIconLook>("ToolIconLook")
        .field("tick", &ToolIconLook::tick)
        .field("notYetTint", &ToolIconLook::notYetTint)
        .field("doneTint", &ToolIconLook::doneTint);
}

}  // namespace ft
