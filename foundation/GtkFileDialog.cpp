#include "foundation/fileDialog.h"
#include "foundation/zekFile.h"

#include <gtk/gtk.h>

bool zekFile::browseForFile(void* ownerWindow, std::vector<zekString>& paths, bool fileMustExist,
                            const zekString& title, const zekString& fileName,
                            const zekString& defaultExtension, const zekString& initialFolder) {
    paths.clear();
    if (!gdk_display_get_default()) return false;
    FileDialogRequest request =
        makeFileDialogRequest(fileMustExist, title, fileName, defaultExtension, initialFolder);

    // Every caller picks a file to read, so it is GTK's open dialog, which confirms only files that
    // exist, with or without "must exist".
    GtkWidget* dialog = gtk_file_chooser_dialog_new(
        request.title.c_str(), static_cast<GtkWindow*>(ownerWindow), GTK_FILE_CHOOSER_ACTION_OPEN, "_Cancel",
        GTK_RESPONSE_CANCEL, "_Open", GTK_RESPONSE_ACCEPT, nullptr);
    GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
    gtk_window_set_modal(GTK_WINDOW(dialog), TRUE);
    gtk_file_chooser_set_local_only(chooser, TRUE);
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);
    if (!request.initialFolder.empty())
        gtk_file_chooser_set_current_folder(chooser, request.initialFolder.c_str());
    if (!request.fileName.empty()) {
        // Selects the named file when it is there.
        std::string full = request.fileName;
        if (full[0] != '/' && !request.initialFolder.empty()) full = request.initialFolder + "/" + full;
        gtk_file_chooser_set_filename(chooser, full.c_str());
    }

    bool chosen = false;
    if (gtk_dialog_run(GTK_DIALOG(dialog)) == GTK_RESPONSE_ACCEPT) {
        if (gchar* path = gtk_file_chooser_get_filename(chooser)) {
            paths.push_back(completeChosenPath(request, zekString::utf8ToWide(path)));
            g_free(path);
            chosen = true;
        }
    }
    gtk_widget_destroy(dialog);
    return chosen;
}

bool zekFile::browseForFolder(void* ownerWindow, zekString& folder, const zekString& title) {
    if (!gdk_display_get_default()) return false;
    std::string caption = title.length() > 0 ? title.toUtf8() : std::string("Select Folder");
    GtkWidget* dialog = gtk_file_chooser_dialog_new(
        caption.c_str(), static_cast<GtkWindow*>(ownerWindow), GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER,
        "_Cancel", GTK_RESPONSE_CANCEL, "_Select", GTK_RESPONSE_ACCEPT, nullptr);
    GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
    gtk_window_set_modal(GTK_WINDOW(dialog), TRUE);
    gtk_file_chooser_set_local_only(chooser, TRUE);
    gtk_file_chooser_set_select_multiple(chooser, FALSE);
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);
    bool chosen = false;
    if (gtk_dialog_run(GTK_DIALOG(dialog)) == GTK_RESPONSE_ACCEPT) {
        if (gchar* path = gtk_file_chooser_get_filename(chooser)) {
            folder = zekString::utf8ToWide(path);
            g_free(path);
            chosen = true;
        }
    }
    gtk_widget_destroy(dialog);
    return chosen;
}
