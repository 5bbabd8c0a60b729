// The business profile with its main location and a branch added from a location file.

#include "app/settings/CompanyProfileDialog.h"
#include "app/settings/companyProfile.h"
#include "database/BusinessLocation.h"
#include "tools/renderProgram.h"
#include "tools/renderSettings.h"
#include "tools/renderSupport.h"

namespace {

// The main location goes in through the profile block and the branch through the database's own
// location call. Both are stored before the dialog is made, and either failing ends the painter
// without an image.
bool paintProfile(RenderedProgram& program, const std::string& folder) {
    CompanyProfileBlock block;
    block.companyname = u"Harbour Mobile";
    block.companyaddress = u"12 Harbour Road";
    block.companycity = u"Portvale";
    block.companystate = u"CA";
    block.companyzipcode = u"90210";
    block.companytelephone = u"(555) 010-2000";
    block.companyfax = u"(555) 010-2001";
    block.companyemail = u"shop@harbourmobile.example";
    block.companywebsite = u"www.harbourmobile.example";
    // This save reports success or failure alone, with no message to pass on.
    if (!saveCompanyProfileBlock(&program.database(), block)) return false;
    BusinessLocation branch;
    branch.locationNumber = u"2";
    branch.name = u"Harbour Mobile";
    branch.address = u"8 Mill Lane";
    // City, state and postcode share the second address line here, whereas the profile block has a
    // field for each.
    branch.address2 = u"Eastbrook, CA 90001";
    branch.telephone = u"(555) 010-3000";
    branch.email = u"east@harbourmobile.example";
    zekString problem;
    if (!program.saved(program.database().saveBusinessLocation(branch), problem, "a location")) return false;
    // The dialog is opened by renderDialog, not by hand, so the last argument is left out.
    CompanyProfileDialog dialog;
    return renderDialog(dialog, folder + "/business-profile.png");
}

const bool profileAdded = addSettingsScreenPainter("business-profile", paintProfile);

} // namespace
