// The kinds of health check, in the order the form lists them.
import { sentenceCase } from '../../animals';

export const HEALTH_KINDS: readonly string[] = Object.freeze([
  'check-up', 'injury', 'healing progress', 'illness', 'concern', 'vet visit', 'body condition', 'other',
]);

/** A stored kind as shown: sentence case; "check" when none was stored. */
export function healthKindText(kind: string | null | undefined): string {
  return sentenceCase(String(kind || 'check'));
}
