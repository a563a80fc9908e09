// Readers of a dialog's fields: each gives the value or the refusal that names the field.
import { typedNumber, type NumberKind } from '../../shared/typed-number';
import { val } from './date-fields';
import { refusal, type Refusal } from './refusal';

/** A typed number of the kind; null when blank (or the refusal when the field must be filled). */
export function numberField(root: ParentNode, selector: string, kind: NumberKind, message: string, required = false): number | null | Refusal {
  const n = typedNumber(val(root, selector), kind);
  if (n === null) return required ? refusal(message, selector) : null;
  return Number.isNaN(n) ? refusal(message, selector) : n;
}

/** The field's text, trimmed; the refusal when it is empty. */
export function requiredText(root: ParentNode, selector: string, message: string): string | Refusal {
  const text = val(root, selector);
  return text === '' ? refusal(message, selector) : text;
}
