#pragma once

// The page of the website-filing (ICP) register, which some releases must link to. Its address
// comes from the environment variable BRACKENHOLT_ICP_URL.
namespace Helper {

bool HasIcpInfo();
// Opens the page in the browser. Without an address it does nothing.
void ShowIcpInfo();

}  // namespace Helper
