// The page-wide list of place suggestions that every place field is tied to.
import type { AppState } from '../core/state/app-state';
import { placeList } from '../core/queries/place-list';

export const PLACE_LIST_ID = 'locList';

/** Fills the datalist "locList" (made on first use, under the page body) with the farm's places. */
export function refreshPlaceList(state: AppState): void {
  let list = document.getElementById(PLACE_LIST_ID);
  if (!list) {
    list = document.createElement('datalist');
    list.id = PLACE_LIST_ID;
    document.body.append(list);
  }
  list.replaceChildren(
    ...placeList(state).map((p) => {
      const option = document.createElement('option');
      option.value = p;
      return option;
    }),
  );
}
