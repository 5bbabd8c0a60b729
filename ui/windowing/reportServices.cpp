/*
 * Creates reports through the installed provider, passing ownership to the caller, who must allow
 * for null.
 */
#include "ui/windowing/reportServices.h"

namespace {

IGenericReportProvider* g_provider = nullptr;

} // namespace

void setGenericReportProvider(IGenericReportProvider* provider) {
    g_provider = provider;
}

std::unique_ptr<IGenericReport> createGenericReport() {
    if (!g_provider) return nullptr;
    return g_provider->createReport();
}
