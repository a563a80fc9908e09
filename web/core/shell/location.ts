// The address fragment "#/<page>/<argument>".

export interface CurrentRoute {
  page: string;
  /** The decoded argument, or undefined when there is none. */
  arg: string | undefined;
}

function decode(part: string): string {
  try {
    return decodeURIComponent(part);
  } catch {
    return part;
  }
}

/** Reads a fragment: the page ("today" when empty) and the decoded argument; further parts are ignored. */
export function parseRoute(hash: string): CurrentRoute {
  let text = hash.startsWith('#') ? hash.slice(1) : hash;
  if (text.startsWith('/')) text = text.slice(1);
  const [page = '', arg] = text.split('/');
  return { page: page || 'today', arg: arg ? decode(arg) : undefined };
}

export function currentRoute(): CurrentRoute {
  return parseRoute(location.hash);
}

// Half of a UTF-16 pair without its other half: it has no form in an address.
const LONE_SURROGATE = /[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/g;

/** "#/<page>" and, when there is one, "/<argument>" encoded (a lone half of a pair as U+FFFD). */
export function routeHref(page: string, arg?: string): string {
  return '#/' + page + (arg ? '/' + encodeURIComponent(arg.replace(LONE_SURROGATE, '\uFFFD')) : '');
}

/** Sets the fragment to "#/<page>" and, when there is one, "/<argument>" encoded. */
export function navigate(page: string, arg?: string): void {
  location.hash = routeHref(page, arg);
}
