#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

// Calls back whenever what a component shows of its children may have
// changed: a child added, removed, brought forward, shown, hidden, moved or
// resized. The parent must outlive the watch.
class ChildrenWatch : private juce::ComponentListener
{
public:
    ChildrenWatch (juce::Component& parent, std::function<void()> onChange);
    ~ChildrenWatch() override;

private:
    void watchEveryChild();

    void componentChildrenChanged (juce::Component&) override;
    void componentVisibilityChanged (juce::Component&) override;
    void componentMovedOrResized (juce::Component&, bool, bool) override;

    juce::Component& parent;
    std::function<void()> onChange;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChildrenWatch)
};
