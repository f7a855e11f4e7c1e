// The consent dialog, built as DOM from the elements the game sends, in their order. Texts and
// toggle descriptions take the limited markup of markup.ts; titles and labels are plain text.
import { withText } from '../module';
import type { Deliver } from './delivery';
import { appendMarkup } from './markup';
import { button, element, openOverlay } from './overlay';

export type ConsentElement =
  | { kind: 'text'; text: string }
  | {
      kind: 'toggle';
      id: string;
      title: string;
      /** Description while on, and while off when it follows the state. */
      on: string;
      off: string;
      follows: boolean;
      changeable: boolean;
      value: boolean;
    }
  | { kind: 'button'; id: string; title: string; color?: string; background?: string };

export interface ConsentDialogContent {
  title: string;
  elements: ConsentElement[];
}

// Only plain colour values reach a style (the game writes them as rgba()).
const COLOR = /^(#[0-9a-f]{3,8}|rgba?\([0-9., ]+\))$/i;

export class ConsentDialog {
  constructor(
    private readonly root: HTMLElement,
    private readonly deliver: Deliver,
  ) {}

  show(request: number, content: ConsentDialogContent): void {
    const overlay = openOverlay(this.root, 'consent', content.title || 'Consent');
    const panel = element('div', 'tv-consent-panel');
    panel.appendChild(element('h2', 'tv-consent-title', content.title));
    const boxes: [string, HTMLInputElement][] = [];
    let actions: HTMLDivElement | null = null;
    let answered = false;
    for (const e of content.elements ?? []) {
      if (e.kind === 'text') {
        const para = element('p', 'tv-consent-text');
        appendMarkup(para, e.text);
        panel.appendChild(para);
      } else if (e.kind === 'toggle') {
        const block = element('div', 'tv-consent-toggle-block');
        const row = element('label', 'tv-consent-toggle');
        const box = element('input', 'tv-consent-switch');
        box.type = 'checkbox';
        box.setAttribute('role', 'switch');
        box.checked = !!e.value;
        box.disabled = !e.changeable;
        box.dataset.toggle = e.id;
        row.append(box, element('span', 'tv-consent-label', e.title));
        const description = element('p', 'tv-consent-text tv-consent-description');
        const describe = () => {
          description.replaceChildren();
          appendMarkup(description, box.checked || !e.follows ? e.on : e.off);
        };
        describe();
        box.addEventListener('change', describe);
        block.append(row, description);
        panel.appendChild(block);
        boxes.push([e.id, box]);
      } else if (e.kind === 'button') {
        actions ??= panel.appendChild(element('div', 'tv-consent-actions'));
        const el = button('tv-consent-button', e.title, () => {
          // One answer per dialog, whichever button completes it.
          if (answered) return;
          answered = true;
          const answer = { buttonId: e.id, toggles: boxes.map(([id, box]) => ({ id, value: box.checked })) };
          overlay.remove();
          const text = JSON.stringify(answer);
          this.deliver((m) => withText(m, [text], (p, l) => m._tv_consent_done(request, p, l)));
        });
        if (e.color && COLOR.test(e.color)) el.style.color = e.color;
        if (e.background && COLOR.test(e.background)) el.style.backgroundColor = e.background;
        el.dataset.button = e.id;
        actions.appendChild(el);
      }
    }
    overlay.appendChild(panel);
    actions?.querySelector('button')?.focus({ preventScroll: true });
  }
}
