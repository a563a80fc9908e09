// A refusal on the Settings page: shown in the card that holds its field, right under the field
// (its group opened), the field focused; nothing is written.
import { $ } from '../../core/kit/dom';
import { clearRefusal, showRefusal, type Refusal } from '../../core/kit/refusal';

export function refuseInCard(root: HTMLElement, r: Refusal): false {
  clearRefusal(root);
  const field = r.field ? $<HTMLElement>(r.field, root) : null;
  const group = field?.closest('details');
  if (group) group.open = true;
  const card = field?.closest<HTMLElement>('.card') ?? root;
  showRefusal(card, r);
  const line = $('.mrefuse', card);
  const under = field?.closest('.leadrow, label');
  if (line && under) under.after(line);
  return false;
}
