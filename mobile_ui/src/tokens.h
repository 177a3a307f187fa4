#pragma once
// Design tokens of the kit (filled in by the kit).
namespace mobileui {}
