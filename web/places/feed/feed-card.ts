// One feed's card on the Feed page, from the estimate of today.
import { shortDate } from '../../core/dates';
import { esc } from '../../core/kit/escape';
import { unitName } from '../../core/queries/units';
import type { AppState } from '../../core/state/app-state';
import { twoDecimals } from '../../documents';
import { amountText } from './amount-text';
import { bagCheckText } from './bag-check-text';
import { feedHistory } from './feed-history';
import { numText } from '../numbers';
import { feedOnHand } from './on-hand';
import { packWord } from './pack-word';

const figure = (value: string, caption: string): string =>
  `<div class="ffig"><b>${esc(value)}</b><small>${esc(caption)}</small></div>`;

const button = (act: string, fid: string, label: string, extra = ''): string =>
  `<button type="button" class="btn ghost" data-fact="${act}" data-fid="${esc(fid)}"${extra}>${esc(label)}</button>`;

export function feedCard(state: AppState, fid: string, parent: boolean, today: string): string {
  const est = feedOnHand(state, fid, today);
  if (!est) return '';
  const { feed } = est;
  const modes = state.farm.feedModes;
  const days = est.daysLeft === null ? '-' : `${est.daysLeft} ${est.daysLeft === 1 ? 'day' : 'days'}`;
  const figures = [
    figure(amountText(est.onHand, feed.unit, feed.bagSize, packWord(feed)), 'Left (About)'),
    figure(days, est.runOut ? `runs out ${shortDate(est.runOut, today)}` : 'set a ration or log feedings'),
    figure(est.perDay > 0 ? `${numText(est.perDay)} ${feed.unit}` : '-', 'A day'),
  ];
  if (modes.cost) {
    const head = est.costPerHeadMonth !== null ? ` · $${twoDecimals(est.costPerHeadMonth)} / head / month` : '';
    figures.push(figure(est.costPerDay !== null ? `$${twoDecimals(est.costPerDay)}` : '-', `A day${head}`));
  }
  const basis = `Worked out ${est.basis}${est.heads > 0 ? ` · feeding ${numText(est.heads)} head` : ''}.`;
  const rations = [...state.rations.values()]
    .filter((r) => r.active && r.fid === fid)
    .map((r) => {
      const names = r.uids.map((uid) => state.units.get(uid)).filter((u) => u).map((u) => unitName(u!)).join(', ');
      const edit =
        ` <button type="button" class="mini" data-fact="ration" data-fid="${esc(fid)}" data-rid="${esc(r.rid)}" title="Change the amount or who eats it">Edit</button>`;
      return `<li>${esc(`${numText(r.perHead, 3)} ${feed.unit} a head a day: ${names}`)}${edit}</li>`;
    })
    .join('');
  const buttons = [
    button('buy', fid, 'Bought'),
    modes.log ? button('fed', fid, 'Fed') : '',
    modes.recount ? button('count', fid, 'Recount') : '',
    modes.ration ? button('ration', fid, '+ Ration') : '',
    button('edit', fid, 'Edit'),
  ].join('');
  return `<section class="card fcard${est.low ? ' low' : ''}" data-feed="${esc(fid)}">` +
    `<h2>${esc(feed.name)}${est.low ? ' <span class="badge">LOW</span>' : ''}</h2>` +
    `<div class="ffigs">${figures.join('')}</div><p class="muted">${esc(basis)}</p>` +
    (rations ? `<ul class="frations">${rations}</ul>` : '') +
    bagCheckText(state, fid, parent, today) + feedHistory(state, fid, today) +
    `<div class="fbtns">${buttons}</div></section>`;
}
