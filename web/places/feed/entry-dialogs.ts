// The Feed page's dialogs that every device may use: a purchase, a feeding by weight and a recount.
import { refuse } from '../../core/kit/refusal';
import { localToday } from '../../core/dates';
import { badDate, dIn, FUTURE_DATE, val } from '../../core/kit/date-fields';
import { esc } from '../../core/kit/escape';
import { modal } from '../../core/kit/modal';
import { toast } from '../../core/kit/toast';
import { feedBuy, feedCount, feedLog } from '../../core/records/feed/feed-entries';
import type { AppState } from '../../core/state/app-state';
import type { Feed } from '../../core/state/types/feed';
import { appendEvents } from '../../core/store/records';
import { centsOf, fromCents } from '../../shared/money/cents';
import { numText } from '../numbers';
import { MONEY, typedNumber } from '../../shared/typed-number';
import { feedAmount } from './feed-amount';
import { packWord } from './pack-word';

const field = (label: string, input: string): string => `<label>${esc(label)}${input}</label>`;
const numberInput = (id: string, value: string | number): string =>
  `<input id="${id}" type="text" inputmode="decimal" value="${esc(value)}">`;

function typed(box: HTMLElement, selector: string): number {
  return feedAmount(val(box, selector));
}

/** "Bought - <feed>": writes the purchase; refusals keep the dialog open. */
export function boughtForm(state: AppState, feed: Feed): void {
  const cost = state.farm.feedModes.cost;
  const pack = packWord(feed);
  const Packs = pack === 'bale' ? 'Bales' : 'Bags';
  modal(
    `Bought - ${feed.name}`,
    field('Date', dIn('fbDate', localToday())) +
      field(Packs, numberInput('fbBags', 1)) +
      field(`${feed.unit} per ${pack}`, numberInput('fbSize', feed.bagSize)) +
      (cost ? field('Total paid ($)', numberInput('fbPrice', '')) : ''),
    async (box) => {
      const date = val(box, '#fbDate');
      if (!date) {
        return refuse(box, 'Type the date', '#fbDate');
      }
      const bags = typed(box, '#fbBags');
      if (!(bags > 0)) {
        return refuse(box, `How many ${pack}s?`, '#fbBags');
      }
      const sizeText = val(box, '#fbSize');
      const size = sizeText === '' ? feed.bagSize : feedAmount(sizeText);
      if (!(size > 0)) {
        return refuse(box, `How much is in one ${pack}?`, '#fbSize');
      }
      const priceText = cost ? val(box, '#fbPrice') : '';
      // Dollars as the money form reads them: "$" and thousands commas allowed, to the cent.
      const price = typedNumber(priceText, MONEY);
      const cents = price === null ? 0 : Number.isNaN(price) ? null : centsOf(price);
      if (cents === null || cents < 0) {
        return refuse(box, 'Total paid: type a number, or leave it blank.', '#fbPrice');
      }
      await appendEvents(feedBuy({ fid: feed.fid, date, bags, size, price: fromCents(cents) }));
      toast(`+${numText(bags * size)} ${feed.unit}`);
      return true;
    },
  );
}

/** "Fed - <feed>": a feeding by weight. */
export function fedForm(feed: Feed): void {
  modal(
    `Fed - ${feed.name}`,
    field('Date', dIn('ffDate', localToday())) +
      field(`Amount (${feed.unit})`, numberInput('ffAmt', '')) +
      field('Note', '<input id="ffNote" type="text">'),
    async (box) => {
      if (badDate(box, '#ffDate')) {
        return refuse(box, 'Type the date', '#ffDate');
      }
      if (val(box, '#ffDate') > localToday()) {
        return refuse(box, FUTURE_DATE, '#ffDate');
      }
      const amount = typed(box, '#ffAmt');
      if (!(amount > 0)) {
        return refuse(box, 'How much?', '#ffAmt');
      }
      const date = val(box, '#ffDate') || localToday();
      await appendEvents(feedLog({ fid: feed.fid, date, amount, note: val(box, '#ffNote') }));
      return true;
    },
  );
}

/** "Recount - <feed>": what is really there; the estimate starts again from it. */
export function recountForm(feed: Feed): void {
  const packs = `${packWord(feed)}s`;
  modal(
    `Recount - ${feed.name}`,
    `<p>What's actually there now - The estimate starts again from this.</p>` +
      field('Date', dIn('frDate', localToday())) +
      field(`Full ${packs}`, numberInput('frBags', 0)) +
      field(`Plus loose (${feed.unit})`, numberInput('frLoose', 0)),
    async (box) => {
      if (badDate(box, '#frDate')) {
        return refuse(box, 'Type the date', '#frDate');
      }
      if (val(box, '#frBags') === '' && val(box, '#frLoose') === '') {
        return refuse(box, `Type the full ${packs} and the loose amount - 0 when there are none.`, '#frBags');
      }
      const read = (selector: string): number => (val(box, selector) === '' ? 0 : typed(box, selector));
      const bags = read('#frBags');
      const loose = read('#frLoose');
      if (!(bags >= 0) || !(loose >= 0)) {
        return refuse(box, `Type the full ${packs} and the loose amount as numbers (0 or more).`, '#frBags');
      }
      const amount = bags * feed.bagSize + loose;
      const date = val(box, '#frDate') || localToday();
      await appendEvents(feedCount({ fid: feed.fid, date, amount }));
      toast(`Counted ${numText(amount)} ${feed.unit}`);
      return true;
    },
  );
}
