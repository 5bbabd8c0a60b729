#pragma once

#include "foundation/zekString.h"
#include "ui/windowing/zekContainer.h"

#include <vector>

// A container that shows exactly one of its children, the cards, each kept under a name, in its
// whole area. Cards are table panels: switching one on or off goes through the table panel's
// visibility pass-down, so everything inside the page follows. The card panel holds only the
// cards' ids and its children list; the screen that made the cards owns them.
class zekCardPanel : public zekContainer {
public:
    // One card: its name and its component's id (looked up in the children when needed).
    class ComponentName {
    public:
        ComponentName() = default;
        ComponentName(const zekString& cardName, int id) : name(cardName), componentId(id) {}
        virtual ~ComponentName() = default;
        zekString name;
        int componentId = 0;
    };

    zekCardPanel();
    ~zekCardPanel() override;
    zekCardPanel(const zekCardPanel&) = delete;
    zekCardPanel& operator=(const zekCardPanel&) = delete;

    // Adds a card under a name. Null and components already held are ignored. The first card
    // added is shown; later ones start hidden.
    void addCard(const zekString& name, zekComponent* component);
    // Makes the card of that name (any letter case) the only visible one. A name that matches
    // no card hides them all. While the card panel itself is hidden only the name is kept.
    void showCard(const zekString& name);
    // The card panel's answer to a change of its visibility: stores the flag and hides every
    // card whatever the flag; a card comes back only through showCard.
    void propagateVisibility(int flag);
    // 0 as soon as a table-panel card refuses to be left; cards of other classes are not asked.
    int canLeave();

    void paint(zekDrawable* drawable, const zekRect& rect) override;

    const zekString& getCurrentName() const { return currentName; }
    const std::vector<ComponentName>& getCards() const { return cards; }

private:
    // Switches one card on or off through the table panel's pass-down.
    static void setCardVisible(zekComponent* card, int flag);

    zekString currentName;
    std::vector<ComponentName> cards;
};
