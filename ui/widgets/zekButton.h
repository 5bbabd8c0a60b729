#pragma once

#include "ui/windowing/zekComponent.h"

// The push button: a translated caption, an optional image, a themed face that lights up under
// the pointer and looks pressed while held, and one ActionEvent per click or Space. Copyable: the
// copy stands for the same button (same id and handlers).
class zekButton : public zekComponent {
public:
    zekButton();
    zekButton(const zekButton& other) = default;
    zekButton& operator=(const zekButton& other) = default;

    ~zekButton() override;
    void paint(zekDrawable* drawable, const zekRect& rect) override;
    void onMousePressed(MouseEvent& event) override;
    void onMouseReleased(MouseEvent& event) override;
    void onDoubleClick(MouseEvent& event) override;
    void onMouseMoved(MouseEvent& event) override;
    int onChar(KeyEvent& event) override;
    void onFocusGained(FocusEvent& event) override;
    void onFocusLost(FocusEvent& event) override;

    // Stores the caption as translated now.
    void setText(const zekString& text);
    zekString& getText(zekString& out) const;
    // An empty path removes the image; the file is read at paint time.
    void setImage(const zekString& path, int value);
    // 3 image left of the caption, 2 image above it (alone when the caption is empty).
    void setImagePosition(int code);
    void fireAction();

    const zekString& getImagePath() const { return imagePath; }
    int getImageValue() const { return imageValue; }
    int getImagePosition() const { return imagePosition; }
    int isPressed() const { return pressed; }

private:
    bool active() const { return isEnabled() && isVisible(); }

    zekString caption;
    zekString imagePath;
    int imageValue = 0;
    int imagePosition = 3;
    int pressed = 0;
};
