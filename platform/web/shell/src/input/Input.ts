// Forwards what the player does on the stage to the engine: pointers (mouse or touch, several at
// once), clicks on nodes, keys, and the text fields' events. Only pointer events are read, so a
// touch never also arrives as a mouse.
import type { ThornvaleModule } from '../module';
import { withText } from '../module';
import { REFERENCE_HEIGHT, REFERENCE_WIDTH } from '../render/Renderer';

export interface InputTarget {
  /** Runs a call into the module and applies the ops it produced (none for queued input). */
  call(fn: (m: ThornvaleModule) => void): void;
}

function nodeIdOf(el: Element | null, selector: string, stage: HTMLElement): number {
  const found = el?.closest<HTMLElement>(selector);
  if (!found || !stage.contains(found)) return 0;
  return Number(found.dataset.id) || 0;
}

function isTextField(target: EventTarget | null): boolean {
  if (!(target instanceof HTMLElement)) return false;
  return target instanceof HTMLInputElement || target instanceof HTMLTextAreaElement || target.isContentEditable;
}

export class Input {
  // Pointers that went down on the stage, with whether each is a touch.
  private readonly down = new Map<number, boolean>();
  // Text fields whose edit already ended since their last change.
  private readonly ended = new WeakSet<HTMLInputElement>();

  constructor(
    private readonly stage: HTMLElement,
    private readonly target: InputTarget,
  ) {}

  attach(): void {
    const s = this.stage;
    s.addEventListener('pointerdown', (e) => this.onPointerDown(e));
    // Moves and ends are read on the window: a finger that leaves the stage (onto an overlay,
    // or off the page) still ends.
    window.addEventListener('pointermove', (e) => this.onPointerMove(e));
    window.addEventListener('pointerup', (e) => this.onPointerEnd(e, false));
    window.addEventListener('pointercancel', (e) => this.onPointerEnd(e, true));
    s.addEventListener('click', (e) => this.onClick(e));
    window.addEventListener('keydown', (e) => this.onKeyDown(e));
    s.addEventListener('input', (e) => this.onFieldInput(e));
    s.addEventListener('change', (e) => this.endEdit(e.target));
    s.addEventListener('focusin', (e) => this.onFieldFocus(e, true));
    s.addEventListener('focusout', (e) => {
      this.endEdit(e.target);
      this.onFieldFocus(e, false);
    });
    s.addEventListener('contextmenu', (e) => e.preventDefault());
  }

  /** The pointer's place in reference units: origin bottom-left, y up. */
  private position(e: PointerEvent): [number, number] {
    const rect = this.stage.getBoundingClientRect();
    const x = rect.width > 0 ? ((e.clientX - rect.left) / rect.width) * REFERENCE_WIDTH : 0;
    const y = rect.height > 0 ? ((rect.bottom - e.clientY) / rect.height) * REFERENCE_HEIGHT : 0;
    return [x, y];
  }

  /** The node under the pointer that catches input (0: the world). */
  private hitNode(el: Element | null): number {
    return nodeIdOf(el, '.tv-hit', this.stage);
  }

  private onPointerDown(e: PointerEvent): void {
    const isTouch = e.pointerType !== 'mouse';
    if (!isTouch && e.button !== 0) return;
    const target = e.target instanceof Element ? e.target : null;
    // Touches are captured by the element they began on; the engine wants what is under the
    // finger as it moves.
    if (target?.hasPointerCapture(e.pointerId)) target.releasePointerCapture(e.pointerId);
    this.down.set(e.pointerId, isTouch);
    const [x, y] = this.position(e);
    const node = this.hitNode(target);
    this.target.call((m) => m._tv_pointer_down(e.pointerId, isTouch ? 1 : 0, x, y, node));
  }

  private onPointerMove(e: PointerEvent): void {
    const isTouch = e.pointerType !== 'mouse';
    // A touch is followed once it began on the stage; a mouse also whenever it is over it.
    const followed = this.down.has(e.pointerId) || (!isTouch && this.stage.contains(e.target as Node));
    if (!followed) return;
    const [x, y] = this.position(e);
    const node = this.hitNode(document.elementFromPoint(e.clientX, e.clientY));
    this.target.call((m) => m._tv_pointer_move(e.pointerId, isTouch ? 1 : 0, x, y, node));
  }

  private onPointerEnd(e: PointerEvent, cancelled: boolean): void {
    const isTouch = this.down.get(e.pointerId);
    if (isTouch === undefined) return;
    this.down.delete(e.pointerId);
    const t = isTouch ? 1 : 0;
    if (cancelled) {
      this.target.call((m) => m._tv_pointer_cancel(e.pointerId, t));
    } else {
      const [x, y] = this.position(e);
      this.target.call((m) => m._tv_pointer_up(e.pointerId, t, x, y));
    }
  }

  private onClick(e: MouseEvent): void {
    const target = e.target instanceof Element ? e.target : null;
    if (target instanceof HTMLInputElement) return; // a field is focused, not clicked
    // A click on a part of a button (its label, an icon that catches input) is the button's.
    const node = nodeIdOf(target, '.button', this.stage) || this.hitNode(target);
    if (node) this.target.call((m) => m._tv_click(node));
  }

  private onKeyDown(e: KeyboardEvent): void {
    if (isTextField(e.target)) {
      if (e.key === 'Enter' && e.target instanceof HTMLInputElement) e.target.blur();
      return;
    }
    const el = e.target instanceof HTMLElement ? e.target : null;
    if ((e.key === 'Enter' || e.key === ' ') && el?.getAttribute('role') === 'button' && this.stage.contains(el)) {
      // A focused button is pressed by the keyboard: that is its click, not a game key.
      e.preventDefault();
      if (!e.repeat) el.click();
      return;
    }
    if (e.repeat || e.isComposing) return;
    // A layer of the page (advert, store sheet, consent) has the keys while it is open.
    if (document.querySelector('#overlays > .tv-overlay')) return;
    if (e.key === 'Enter' || e.key === ' ') {
      // Space and Enter tap the world, but only while nothing else has the focus: inside a window
      // they belong to it.
      const focused = document.activeElement;
      if (focused && focused !== document.body && focused !== this.stage) return;
      e.preventDefault();
    }
    const key = e.key.length === 1 ? e.key.toLowerCase() : e.key;
    if (!key || key === 'Unidentified') return;
    this.target.call((m) => withText(m, [key], (p, l) => m._tv_key(p, l)));
  }

  private fieldNode(target: EventTarget | null): [HTMLInputElement, number] | null {
    if (!(target instanceof HTMLInputElement) || !target.classList.contains('tv-field')) return null;
    const node = nodeIdOf(target, '[data-id]', this.stage);
    return node ? [target, node] : null;
  }

  private onFieldInput(e: Event): void {
    const f = this.fieldNode(e.target);
    if (!f) return;
    const [input, node] = f;
    this.ended.delete(input);
    const value = input.value;
    this.target.call((m) => withText(m, [value], (p, l) => m._tv_input_value(node, p, l)));
  }

  /** change and blur both end an edit; the engine hears it once. */
  private endEdit(target: EventTarget | null): void {
    const f = this.fieldNode(target);
    if (!f) return;
    const [input, node] = f;
    if (this.ended.has(input)) return;
    this.ended.add(input);
    this.target.call((m) => m._tv_input_end_edit(node));
  }

  private onFieldFocus(e: FocusEvent, focused: boolean): void {
    const f = this.fieldNode(e.target);
    if (!f) return;
    const [input, node] = f;
    if (focused) this.ended.delete(input);
    this.target.call((m) => m._tv_input_focus(node, focused ? 1 : 0));
  }
}
