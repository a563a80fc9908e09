// The sync relay the pages talk to when nothing else is given, the relay's retired former host, and
// the farm sitter's web page that sitter links open.
// CMake reads these defaults for its options BARNLOW_SYNC_URL and BARNLOW_SYNC_FORMER_HOST and hands
// the chosen values to the page build in the environment (a family's own relay, a test's loopback relay).
export const MAKER_SYNC_URL = 'https://barnlow.com/api/barnlow-sync.php';
export const MAKER_FORMER_HOST = 'barnlowfarm.com';
export const MAKER_SITTER_PAGE = 'https://barnlow.com/sit/';

/** The page build's constants for an endpoint (the environment's, else the maker's). */
export function syncDefines(
  url = process.env.BARNLOW_SYNC_URL,
  formerHost = process.env.BARNLOW_SYNC_FORMER_HOST,
  sitterPage = process.env.BARNLOW_SITTER_PAGE,
) {
  return {
    __SYNC_DEFAULT_URL__: JSON.stringify(url || MAKER_SYNC_URL),
    __SYNC_FORMER_HOST__: JSON.stringify(formerHost || MAKER_FORMER_HOST),
    __SITTER_PAGE__: JSON.stringify(sitterPage || MAKER_SITTER_PAGE),
  };
}
