#include "app/ChildrenWatch.h"

ChildrenWatch::ChildrenWatch (juce::Component& parentToWatch, std::function<void()> callback)
    : parent (parentToWatch), onChange (std::move (callback))
{
    parent.addComponentListener (this);
    watchEveryChild();
}

ChildrenWatch::~ChildrenWatch()
{
    for (auto* child : parent.getChildren())
        child->removeComponentListener (this);

    parent.removeComponentListener (this);
}

// Adding a listener twice keeps one, so every child can be listened to again.
void ChildrenWatch::watchEveryChild()
{
    for (auto* child : parent.getChildren())
        child->addComponentListener (this);
}

void ChildrenWatch::componentChildrenChanged (juce::Component&)
{
    watchEveryChild();
    onChange();
}

void ChildrenWatch::componentVisibilityChanged (juce::Component&)
{
    onChange();
}

// The parent's own moves and resizes reach here too.
void ChildrenWatch::componentMovedOrResized (juce::Component&, bool, bool)
{
    onChange();
}
