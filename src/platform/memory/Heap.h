#pragma once

/// How the process's heap is kept, so that a venue near the memory budget stays within it when it is
/// synchronised again.
namespace qor::heap {

/// Maps every block from 1 MiB up on its own, at a threshold that does not rise: once a synchronisation has
/// freed its big buffers, the next one's would otherwise be carved from the heap, whose freed pieces stay
/// resident. Called once, before anything big is allocated.
void mapBigBlocksApart();

/// Hands the heap's free pages back to the system, after a list of a venue's size has been let go.
void giveBackFreePages();

} // namespace qor::heap
