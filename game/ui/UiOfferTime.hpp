#pragma once
// The offer dialogs live with their shared part.
#include "ui/OfferDialog.hpp"
