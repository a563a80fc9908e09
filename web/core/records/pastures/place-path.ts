import { asText } from '../../state/event-data';

const SEP = ' › ';

/** A place path with white space runs made one blank and every "›" written " › ". */
export function cleanPlacePath(value: unknown): string {
  return asText(value).trim().replace(/\s+/g, ' ').replace(/\s*›\s*/g, SEP);
}

/**
 * A renamer for stored (cleaned) place paths: a path equal to `from`
 * (ignoring case), or beginning with it followed by " › ", gets `to` in
 * place of that part; other paths come back as null.
 */
export function pathRenamer(from: string, to: string): (path: string) => string | null {
  const fromKey = from.toLowerCase();
  const prefixKey = fromKey + SEP;
  return (path) => {
    const key = path.toLowerCase();
    if (key !== fromKey && !key.startsWith(prefixKey)) return null;
    return to + path.slice(from.length);
  };
}
