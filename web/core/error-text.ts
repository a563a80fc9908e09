import { plainText } from './plain-text';

/** The message of anything thrown: an Error's message, else the value as text. */
export function errorText(err: unknown): string {
  return plainText(err instanceof Error ? err.message : err);
}
