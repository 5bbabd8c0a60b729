#pragma once

#include "foundation/zekString.h"
#include "ui/windowing/zekComponent.h"

#include <functional>

// Shows one image file in its rectangle and lets the user replace that file: a double click opens
// the file chooser ("Picture File..."), puts a copy of the chosen file in place of the picture's
// own file and tells the action handler "Picture Changed" (first text: the path). The old file
// stays until the new one is complete: the copy is written beside it and renamed over it, so a
// failed copy leaves the old picture and sends nothing. Records' photographs use it.
class zekPicture : public zekComponent {
public:
    zekPicture();
    ~zekPicture() override;

    // Stores the path, its file name and the flag (passed to the image drawing); repaints.
    // Answers 1.
    int setPicturePath(const zekString& path, int keepProportions);
    const zekString& getPicturePath() const { return path; }
    const zekString& getPictureFileName() const { return fileName; }

    // The image, else its file name (else "Picture" without a path), and the grey border.
    void paint(zekDrawable* drawable, const zekRect& rect) override;
    // Acts on the second press of a double click only.
    void onMousePressed(MouseEvent& event) override;
    // A double click is one more press (click count 2).
    void onDoubleClick(MouseEvent& event) override;

private:
    // Copies source into place; 0 leaves the picture's file as it was.
    int replaceFile(const zekString& source);

    zekString path;
    zekString fileName;
    int keepProportions = 0;
};

// The double-click operation of components that count a double click as a second press: calls
// the component's own onMousePressed with the same event (click count 2).
void pressOnDoubleClick(zekComponent& component, MouseEvent& event);

// Chooses the file to copy into a picture (true with the path; false when cancelled). The default
// is the system's open-file dialog over the picture's window; tests install their own. Null
// restores the default.
using PictureFileChooser = std::function<bool(zekComponent* owner, zekString& chosenPath)>;
void setPictureFileChooser(PictureFileChooser chooser);
